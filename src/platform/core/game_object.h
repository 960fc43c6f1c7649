#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;

// A scene object: name, tag, active flag, transform, ordered children and
// components. Scenes own their objects; everything else holds Refs.
class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object in `scene` (under `parent` when given). While the scene
    // is live, its components' life cycles start as they are added.
    static GameObject& create(Scene& scene, std::string name, Transform* parent = nullptr);
    // Deep copy of `original` and its subtree under `parent` (or beside the
    // original's root when null). References that point inside the copied
    // subtree are remapped to the copy.
    static GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    // Destroys an object (with its subtree) or a component at the end of the frame.
    static void destroy(Object* target);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    // "Root/Child/Leaf" within its scene.
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activation cascades OnEnable/OnDisable to every behaviour below.
    void setActive(bool on);

    // Keeps this root object alive across scene changes.
    void dontDestroyOnLoad();
    // Destroy was asked for this object or one above it; it goes at the end of the frame.
    bool destroyPending() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object then its subtree, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Searches this object then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component& c);  // immediate; use destroy() for deferred

  private:
    friend class Scene;
    friend class Transform;
    friend class LifeCycle;
    friend class Engine;

    // Runs the activation cascade when the hierarchy changed under `object`.
    static void onHierarchyActivityChanged(GameObject& object, bool wasActive);
    // Immediate destruction: disables, calls OnDestroy and frees the subtree.
    void destroyNow();
    static GameObject& copyOne(const GameObject& src, Scene& scene, Transform* parent,
                               std::unordered_map<const Object*, Object*>& map);

    Scene* scene_;
    size_t sceneSlot_ = 0;  // index in the scene's object list, for quick removal
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

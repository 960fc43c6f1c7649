#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The objects of one opened scene. A scene becomes live once its data is
// loaded; from then on behaviours' life cycles run as objects appear.
class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool live() const { return live_; }

    const std::vector<Transform*>& roots() const { return roots_; }
    // Finds an object by "Root/Child/Leaf" path, active or not.
    GameObject* find(std::string_view path) const;
    // Every object of the scene, parents before children, in hierarchy order.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    size_t objectCount() const { return objects_.size(); }

    // Makes the scene live: Awake and OnEnable for everything active, in
    // hierarchy order. Loaders build the whole scene first, then call this.
    void goLive();
    // Disables and destroys every object now (scene unload).
    void unload();

  private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class LifeCycle;

    GameObject& adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& object);
    void addRoot(Transform& t, int index = -1);
    void removeRoot(Transform& t);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine

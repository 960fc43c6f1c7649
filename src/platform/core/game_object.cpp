/*
 * Builds, activates, moves, copies and destroys the objects of a scene's tree. The scene owns each
 * object while the transforms hold plain pointers to parents and children, so code here has to
 * change both sides together. Life cycle calls depend on whether an object is active through all
 * its ancestors, which is worked out by walking up the tree when asked. A destroy request is only
 * queued; destroyNow() does the work when the engine flushes its queue. Copies are built silently
 * and come to life once their references are in place.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/life_cycle.h"
#include "platform/core/scene.h"
#include "platform/data/reflection.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(Scene& scene, std::string name, Transform* parent) {
    GameObject& go = scene.adopt(std::make_unique<GameObject>(scene, std::move(name)));
    if (parent) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
    } else {
        scene.addRoot(go.transform_);
    }
    return go;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Ancestors are put in front one by one: "Button" becomes "Panel/Button", then
    // "Canvas/Panel/Button".
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

bool GameObject::destroyPending() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroyPending_) return true;
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    // Must be read before the flag changes, since the two states are compared afterwards. Under an
    // inactive parent both are false, so only the flag changes and no life cycle call follows.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = on;
    onHierarchyActivityChanged(*this, wasActive);
}

void GameObject::onHierarchyActivityChanged(GameObject& object, bool wasActive) {
    const bool nowActive = object.activeInHierarchy();
    if (wasActive == nowActive) return;
    if (nowActive)
        LifeCycle::activate(object);
    else
        LifeCycle::deactivate(object);
}

void GameObject::dontDestroyOnLoad() {
    if (transform_.parent()) {
        log().warning("dontDestroyOnLoad works on root objects only: " + path());
        return;
    }
    Scene& survivors = Engine::current().scenes().persistentScene();
    if (scene_ == &survivors) return;
    // The scene owns children one by one, not through their parent, so the whole subtree has to
    // change hands. Parent and child links stay as they are; only the root's entry moves between
    // the root lists.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (auto* c : o.transform_.children()) collect(c->gameObject());
    };
    collect(*this);
    scene_->removeRoot(transform_);
    for (GameObject* o : subtree) {
        auto owned = o->scene_->release(*o);
        o->scene_ = &survivors;
        survivors.adopt(std::move(owned));
    }
    survivors.addRoot(transform_);
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // On an active object in a live scene Awake runs before attach returns, even for a disabled
    // behaviour, which then skips the enable step. Otherwise the component is only stored.
    // destroyed_ is read after Awake, whose code may have changed it.
    if (auto* b = c.asBehaviour(); b && scene_->live() && activeInHierarchy()) {
        b->awoken_ = true;
        b->Awake();
        if (b->enabled() && !b->destroyed_) LifeCycle::enable(*b);
    }
    return c;
}

void GameObject::removeComponent(Component& c) {
    if (auto* b = c.asBehaviour()) LifeCycle::destroy(*b);
    // Looked up after the life cycle call, because behaviour code run there may add or remove
    // components and invalidate an earlier iterator.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::destroy(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // A repeated request for the same object is dropped here. A component can be queued twice,
        // and the flush then skips the second entry because its cell is empty.
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    }
    Engine::current().queueDestroy(*target);
}

void GameObject::destroyNow() {
    // The hooks below run game code that may free this very object. The Ref turns null in that
    // case, and the checks after each step return before a member is touched.
    Ref<GameObject> self(this);
    if (activeInHierarchy()) {
        // Disabling first keeps OnDisable before OnDestroy, as behaviours expect.
        activeSelf_ = false;
        LifeCycle::deactivate(*this);
    }
    if (!self) return;
    LifeCycle::destroy(*this);
    if (!self) return;
    // Gathered after the hooks have run, so children they added or removed are counted correctly.
    // Parents come before their children in this list, which is why the release loop walks it
    // backwards.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (auto* c : o.transform_.children()) collect(c->gameObject());
    };
    collect(*this);
    if (transform_.parent_) {
        auto& siblings = transform_.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform_), siblings.end());
        transform_.parent_ = nullptr;
    } else {
        scene_->removeRoot(transform_);
    }
    // Children first so nothing is left pointing at a freed parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        o->transform_.children_.clear();
        o->scene_->release(*o).reset();
    }
}

// Copies one object and its subtree, recording old -> new for remapping.
GameObject& GameObject::copyOne(const GameObject& src, Scene& scene, Transform* parent,
                                std::unordered_map<const Object*, Object*>& map) {
    GameObject& dst = GameObject::create(scene, src.name(), parent);
    dst.setTag(src.tag());
    map[&src] = &dst;
    Transform& t = dst.transform();
    const Transform& s = src.transform();
    t.setLocalPosition(s.localPosition());
    t.setLocalRotation(s.localRotation());
    t.setLocalScale(s.localScale());
    t.setAnchors(s.anchorMin(), s.anchorMax());
    t.setPivot(s.pivot());
    t.setSizeDelta(s.sizeDelta());
    for (auto& c : src.components()) {
        const TypeInfo* info = TypeRegistry::instance().find(typeid(*c));
        if (!info || !info->clone) {
            log().designerError("cannot copy a component of an unregistered class on " +
                                src.path());
            continue;
        }
        auto copy = info->clone(*c);
        copy->afterClone(*c);
        map[c.get()] = copy.get();
        // Stored directly, not through attach(), so no Awake runs and the owner stays unset until
        // instantiate() fills it in. References may still point into the original at this stage.
        dst.components_.push_back(std::move(copy));
    }
    for (auto* child : s.children()) copyOne(child->gameObject(), scene, &t, map);
    return dst;
}

GameObject& GameObject::instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : original.scene();
    RefRemap map;
    // Build the copy while the scene is held back, so that every reference is
    // remapped before any Awake or OnEnable runs.
    const bool live = scene.live_;
    scene.live_ = false;
    GameObject& root = copyOne(original, scene, parent, map);
    root.activeSelf_ = original.activeSelf_;
    std::function<void(GameObject&, const GameObject&)> fix = [&](GameObject& dst,
                                                                  const GameObject& src) {
        dst.activeSelf_ = src.activeSelf_;
        for (auto& c : dst.components_) {
            c->owner_ = &dst;
            if (const TypeInfo* info = TypeRegistry::instance().find(typeid(*c)))
                info->remapAll(*c, map);
        }
        // Children were copied in order, so the same index names the same child on both sides.
        for (int i = 0; i < dst.transform().childCount(); ++i)
            fix(dst.transform().child(i)->gameObject(), src.transform().child(i)->gameObject());
    };
    fix(root, original);
    if (!parent) {
        // A copy without a parent lands at the root, keeping the world pose.
        root.transform_.setPosition(original.transform().position());
        root.transform_.setRotation(original.transform().rotation());
        root.transform_.setLocalScale(original.transform().lossyScale());
    }
    // The earlier value is restored, not simply true, so a scene that was already held back stays
    // so. This has to come before activation, which would otherwise meet a scene that is not live.
    scene.live_ = live;
    LifeCycle::activate(root);
    return root;
}

}  // namespace engine

/*
 * Keeps a scene's objects in two lists: one owns them in no fixed order, the other points to the
 * root transforms in hierarchy order. Going live starts the life cycles from the roots down, and
 * unloading destroys root by root until none is left.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/life_cycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    unload();
}

GameObject* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto* r : roots_) {
        if (r->gameObject().name() != rootName) continue;
        if (slash == std::string_view::npos) return &r->gameObject();
        // Roots may share a name, so a miss below this one moves on to the next.
        if (Transform* t = r->find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(Transform&)> walk = [&](Transform& t) {
        fn(t.gameObject());
        for (auto* c : t.children()) walk(*c);
    };
    // Walks a copy, so that fn may add a root without upsetting the loop.
    const auto roots = roots_;
    for (auto* r : roots) walk(*r);
}

void Scene::goLive() {
    if (live_) return;
    // Must come first, as LifeCycle::activate does nothing in a scene that isn't live.
    live_ = true;
    std::vector<Ref<GameObject>> roots;
    for (auto* r : roots_) roots.emplace_back(&r->gameObject());
    for (auto& r : roots)
        if (r && r->activeSelf()) LifeCycle::activate(*r);
}

void Scene::unload() {
    while (!roots_.empty()) roots_.back()->gameObject().destroyNow();
    objects_.clear();
    // Cleared last, because LifeCycle::deactivate returns at once when the scene isn't live.
    live_ = false;
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    const size_t slot = object.sceneSlot_;
    // A slot that doesn't hold this very object means the scene doesn't own it.
    if (slot >= objects_.size() || objects_[slot].get() != &object) return nullptr;
    auto owned = std::move(objects_[slot]);
    // The last object fills the gap, which avoids shifting the rest: releasing slot 1 of 4 moves
    // the object in slot 3 to slot 1. When the released object is itself the last, its slot is
    // already null and must not be touched.
    if (slot + 1 < objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return owned;
}

void Scene::addRoot(Transform& t, int index) {
    // The default index of -1 appends, as does one past the end.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(&t);
    else
        roots_.insert(roots_.begin() + index, &t);
}

void Scene::removeRoot(Transform& t) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end());
}

}  // namespace engine

/*
 * Holds two scenes: the active one, replaced at each change, and a persistent one that stays.
 * loadScene() only records a build position; applyPendingChange() later opens it. Opening swaps in
 * a fresh scene, unloads the old one, fills the new one and then makes it live.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

namespace {
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Both are live from the start, so objects can be created before a scene is loaded.
    active_->goLive();
    persistent_->goLive();
}

SceneManager::~SceneManager() {
    clear();
}

std::optional<int> SceneManager::buildIndexOf(std::string_view name) const {
    // With duplicate names the first entry wins.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (sameName(buildList_[i].name, name)) return static_cast<int>(i);
    return std::nullopt;
}

void SceneManager::loadScene(std::string_view name) {
    if (auto index = buildIndexOf(name)) {
        // One request is kept, so a later call in the same frame replaces an earlier one.
        pending_ = *index;
        return;
    }
    log().error("Scene '" + std::string(name) +
                "' couldn't be loaded because it is not in the build list");
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) {
        pending_ = buildIndex;
        return;
    }
    log().error("Scene at build position " + std::to_string(buildIndex) +
                " couldn't be loaded because the build list has " +
                std::to_string(buildList_.size()) + " scenes");
}

bool SceneManager::openNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return false;
    const SceneEntry& entry = buildList_[static_cast<size_t>(buildIndex)];
    auto scene = std::make_unique<Scene>(entry.name, buildIndex);
    // Swap first so that objects created while loading belong to the new scene.
    std::swap(active_, scene);
    // After the swap, `scene` is the outgoing one, and its objects are destroyed before the loader
    // runs.
    scene->unload();
    if (loader_ && !loader_(*active_, entry)) {
        log().error("Scene '" + entry.name + "' could not be read; it opens empty");
        // Drops whatever the loader had added before it failed.
        active_->unload();
    }
    // Comes after loading, so that an Awake can find every object of the scene, whatever the
    // order.
    active_->goLive();
    return true;
}

Scene& SceneManager::openBuilt(std::string name, const std::function<void(Scene&)>& fill) {
    // Build position -1 marks a scene that isn't in the build list.
    auto scene = std::make_unique<Scene>(std::move(name), -1);
    std::swap(active_, scene);
    scene->unload();
    fill(*active_);
    active_->goLive();
    return *active_;
}

std::array<Scene*, 2> SceneManager::scenes() {
    return {persistent_.get(), active_.get()};
}

void SceneManager::applyPendingChange() {
    if (!pending_) return;
    const int index = *pending_;
    // Reset before opening: a loadScene() made from an Awake in the new scene then stays pending
    // for the next call instead of being wiped.
    pending_.reset();
    openNow(index);
}

void SceneManager::clear() {
    // Unloaded scenes stay allocated, so the accessors remain valid and a second clear() finds
    // nothing to do.
    if (active_) active_->unload();
    if (persistent_) persistent_->unload();
}

}  // namespace engine

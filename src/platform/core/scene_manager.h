#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace engine {

struct SceneEntry {
    std::string name;
    std::filesystem::path file;
};

// Opens scenes from the build list by name or position. A change asked for
// during a frame happens at the end of that frame; objects marked to survive
// move to a scene of their own that is never unloaded.
class SceneManager {
  public:
    // Fills a fresh scene from its entry; returns false (after logging) when
    // the data could not be read.
    using Loader = std::function<bool(Scene&, const SceneEntry&)>;

    SceneManager();
    ~SceneManager();

    void setBuildList(std::vector<SceneEntry> entries) { buildList_ = std::move(entries); }
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    void setLoader(Loader loader) { loader_ = std::move(loader); }

    // Scene names match without regard to letter case ("Gameplay" opens "GamePlay").
    std::optional<int> buildIndexOf(std::string_view name) const;

    // Deferred to the end of the frame. An unknown name or position logs one
    // line and changes nothing.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    bool changePending() const { return pending_.has_value(); }

    // Opens a scene now (start-up and tests); false when it is unknown or unreadable.
    bool openNow(int buildIndex);
    // Opens a scene built by `fill` now, outside the build list (tests, tools).
    Scene& openBuilt(std::string name, const std::function<void(Scene&)>& fill);

    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name(); }
    Scene& persistentScene() { return *persistent_; }
    // Every live scene: the survivors' first (no allocation: asked every frame).
    std::array<Scene*, 2> scenes();

    // Runs the change asked for this frame, if any.
    void applyPendingChange();
    // Unloads everything (shutdown).
    void clear();

  private:
    std::vector<SceneEntry> buildList_;
    Loader loader_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<int> pending_;
};

}  // namespace engine

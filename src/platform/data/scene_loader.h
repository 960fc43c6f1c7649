#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

namespace engine {

class Scene;

// Builds scenes from their JSON files. Objects are created first and fields
// bound second, so references may point anywhere in the scene. Every designer
// error names the file, the object path and the field; a scene with errors
// still loads with what could be bound.
//
// Object format:
//   {"name": "Spoon", "tag": "Collision_ob_5", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//    "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "size": [w, h],
//    "anchored": [x, y],
//    "components": [{"type": "Image", "enabled": true, "sprite": "tools/spoon.svg"}],
//    "children": [ ... ]}
//
// An object may instead mount another file, relative to the scenes folder:
//   {"name": "BlushOn", "active": false, "mount": "levels/blush_on.json"}
// The file holds one object, {"root": {...}}; the entry's own keys win over
// the root's. Paths written inside a mounted file start at its root ("." is
// the root itself, "Phase1/Bowl" its child's child); a path that starts with
// "/" starts at the scene's top. Errors inside it name the mounted file.
class SceneLoader {
  public:
    struct Result {
        bool readable = true;             // false: the file itself could not be used
        std::vector<std::string> errors;  // designer errors, already logged
    };
    // Check also reports required fields left unset and paths through names
    // that siblings share (the scene check, slower than a plain load).
    enum class Mode { Play, Check };

    // Mounted files are found beside `file`.
    static Result loadFile(Scene& scene, const std::filesystem::path& file, Mode mode = Mode::Play);
    // Mounted files are found in `mountDir` (default: the asset folder's scenes).
    static Result loadJson(Scene& scene, const nlohmann::json& data, const std::string& label,
                           const std::filesystem::path& mountDir = {}, Mode mode = Mode::Play);

    // assets/scenes/build.json: {"scenes": [{"name": "Consent", "file": "consent.json"}, ...]}
    static std::vector<SceneEntry> readBuildList(const std::filesystem::path& file,
                                                 std::string* error = nullptr);
    // Loads every scene of the build list into a scratch scene and returns
    // all designer errors (for --check-scenes).
    static std::vector<std::string> checkAll(const std::vector<SceneEntry>& entries);
    // A SceneManager loader that reads the entry's file.
    static SceneManager::Loader managerLoader();
};

}  // namespace engine

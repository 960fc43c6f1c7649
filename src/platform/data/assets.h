#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

// A picture the designer assigns to image widgets: an SVG or PNG file under
// assets/sprites, drawn by the renderer at whatever size it is shown.
struct SpriteData {
    std::string name;              // as written in scene data, e.g. "tools/spoon.svg"
    std::filesystem::path file;    // resolved file; empty when missing
    glm::vec2 nativeSize{100.0f};  // the picture's own size in canvas pixels
    bool missing = false;          // drawn as a visible placeholder
};
using Sprite = std::shared_ptr<const SpriteData>;

// A sound the designer assigns: a WAV file made by the sound generator.
struct AudioClipData {
    std::string name;
    std::filesystem::path file;
    double length = 0.0;  // seconds
    bool missing = false;
};
using AudioClip = std::shared_ptr<const AudioClipData>;

// Finds and caches sprite and clip files by their designer names. Missing
// files give a placeholder and one designer error.
class Assets {
  public:
    static Assets& instance();

    void setRoots(std::filesystem::path assetDir, std::filesystem::path soundDir);
    const std::filesystem::path& assetDir() const { return assetDir_; }
    const std::filesystem::path& soundDir() const { return soundDir_; }

    Sprite sprite(const std::string& name);
    AudioClip clip(const std::string& name);

  private:
    Assets();
    std::mutex mutex_;
    std::filesystem::path assetDir_;
    std::filesystem::path soundDir_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, AudioClip> clips_;
};

}  // namespace engine

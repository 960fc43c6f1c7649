#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// A picture of the screen: 24-bit RGB, rows top to bottom, 3 bytes a pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    // Row y counted from the top.
    const uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
    }
    // Writes the picture as a PNG; false (with `error` set) when it could not.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr) const;
};

// Reads the rendered frame for the game (photos, screenshots). The window or
// the headless surface registers itself as the source; with neither (plain
// engine tests) the current scenes are drawn off-screen at the screen size.
class ScreenCapture {
  public:
    using Source = std::function<RgbImage()>;
    using Callback = std::function<void(const RgbImage&)>;

    static ScreenCapture& instance();

    // The frame drawn most recently, the whole screen. Called at the end of a
    // frame (after the render step) it is exactly what the player sees.
    RgbImage readScreen();
    // Calls `done` with the screen right after the next frame is rendered.
    void requestAtEndOfFrame(Callback done);
    bool hasPendingRequests() const { return !pending_.empty(); }

    // While set, frames show only what lies under `subject` (a photo of the
    // customer without the shell's buttons, counters and banners around it).
    void setSubject(const GameObject* subject);
    void clearSubject() { subject_ = nullptr; }
    // Whether a frame draws this component now.
    bool shows(const Component& drawn) const;
    // Whether frames now show a subject alone (a photo being taken).
    bool showsSubjectAlone() const { return subject_ != nullptr; }

    // For the frame outputs.
    void setSource(Source source) { source_ = std::move(source); }
    void clearSource() { source_ = nullptr; }
    bool hasSource() const { return static_cast<bool>(source_); }
    // Called by an output after it drew a frame: answers pending requests.
    void frameRendered();

  private:
    ScreenCapture() = default;
    RgbImage drawOffscreen();
    void serveFromOffscreenNextFrame();

    Source source_;
    const Transform* subject_ = nullptr;
    const void* subjectEngine_ = nullptr;
    std::vector<Callback> pending_;
    int fallbackHook_ = -1;
    const void* fallbackEngine_ = nullptr;
};

}  // namespace engine

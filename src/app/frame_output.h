#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Where frames go: a window on the screen, or an off-screen picture in
// headless runs. Either way screenshots come from the same rendered frame.
// The output hooks into the engine's render step (of the engine current when
// it is made, or on first use, or when attached) and is the source of
// engine::ScreenCapture while it lives. The window draws every frame; a
// headless output draws only when the frame is read (captures, PNGs).
class FrameOutput {
  public:
    enum class PointerAction { Down, Move, Up };

    FrameOutput(bool headless, int width, int height);
    virtual ~FrameOutput();

    static bool displayAvailable();

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Draws the given engine's frames from now on (done for the current
    // engine automatically on the first poll, present or screenshot).
    void attach(engine::Engine& engine);

    // Window: handles input and window events; false once the player closed it.
    bool pollEvents();
    // Window: shows the frame drawn in the render step; false when nothing
    // on it changed, so nothing was shown. Headless: nothing to do (false).
    bool present();
    // Window: sleeps until input, a window event or work posted to the
    // engine's main thread comes, or `seconds` pass. Headless: returns.
    void waitForEvent(double seconds);
    // Renders the current state and writes it as a PNG.
    bool savePng(const std::filesystem::path& file);

    // Window: its size in points, to open it at next time; {0, 0} headless.
    glm::ivec2 windowSize() const;
    // The frame's size in pixels (the 9:16 picture, not the whole window).
    glm::ivec2 frameSize() const;
    // Window: sees every pointer action the player makes (input recording),
    // in screen pixels with the origin at the lower left.
    void setPointerObserver(std::function<void(PointerAction, glm::vec2)> fn);
    // Which SDL renderer draws ("software", "opengl", ...).
    std::string rendererName() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace app

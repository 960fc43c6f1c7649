#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

// Where frames go: a window on the screen, or an off-screen picture in
// headless runs. Either way screenshots come from the same rendered frame.
class FrameOutput {
public:
    FrameOutput(bool headless, int width, int height);
    virtual ~FrameOutput();

    static bool displayAvailable();

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Window: handles input and window events; false once the player closed it.
    bool pollEvents();
    // Draws the current frame and shows it (window) or keeps it (headless).
    void present();
    // Renders the current state and writes it as a PNG.
    bool savePng(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace app

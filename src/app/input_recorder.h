#pragma once

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <string>

namespace app {

// Writes the player's input down as an input script (--record): presses,
// moves and releases of the pointer, and the app going to the background
// and back, each after a wait of the frames that passed since the last. The
// run that records advances in whole frames of 1/60 s, so the headless
// replay sees the input in the very same frames.
class InputRecorder {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Opens the file; false with one clear message when it cannot be written.
    bool open(const std::filesystem::path& file, const std::string& header, std::string& error);

    // `frame` is the number of frames run before the input arrived.
    void pointer(const char* action, glm::vec2 screen, long frame);
    void focus(bool foreground, long frame);
    // The run ended after `frames` frames.
    void finish(long frames);

  private:
    void waitUntil(long frame);
    void write(const std::string& line);

    std::ofstream out_;
    long lastFrame_ = 0;
    bool down_ = false;
};

}  // namespace app

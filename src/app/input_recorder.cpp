#include "app/input_recorder.h"

#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "platform/data/reflection.h"

namespace app {

bool InputRecorder::open(const std::filesystem::path& file, const std::string& header,
                         std::string& error) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + file.string();
        return false;
    }
    write("# " + header);
    return true;
}

void InputRecorder::waitUntil(long frame) {
    if (frame <= lastFrame_) return;
    nlohmann::json wait = {{"action", "wait"},
                           {"seconds", static_cast<double>(frame - lastFrame_) * kFrameSeconds}};
    write(wait.dump());
    lastFrame_ = frame;
}

void InputRecorder::pointer(const char* action, glm::vec2 screen, long frame) {
    const std::string kind = action;
    // A move of a pointer that is up only hovers: nothing in the game reacts to it.
    if (kind == "move" && !down_) return;
    if (kind == "press") down_ = true;
    if (kind == "release") down_ = false;
    waitUntil(frame);
    const glm::dvec2 f = fractionOfScreenPoint(screen);
    nlohmann::json line = {{"action", kind}, {"at", {f.x, f.y}}};
    if (kind == "move") line["seconds"] = 0;
    write(line.dump());
}

void InputRecorder::focus(bool foreground, long frame) {
    waitUntil(frame);
    write(nlohmann::json{{"action", foreground ? "foreground" : "background"}}.dump());
}

void InputRecorder::finish(long frames) {
    waitUntil(frames);
    out_.flush();
}

void InputRecorder::write(const std::string& line) {
    out_ << line << "\n";
    // A recording is kept line by line, so a crash still leaves what came before.
    out_.flush();
}

}  // namespace app

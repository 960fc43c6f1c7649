#pragma once

// What one fuzzed input does, shared by the libFuzzer targets and by the
// tests that replay every input that ever crashed one. Each call is
// self-contained: it makes its own engine and leaves nothing behind.

#include <string_view>

namespace fuzz {

// Loads `text` as a scene file (mounts are found among the committed
// scenes) into a scratch scene, with the scene check's extra reports.
void loadScene(std::string_view text);

// Parses `text` as an input script and, when it reads, plays it for a few
// seconds of game time over a small scene with a button.
void playInputScript(std::string_view text);

}  // namespace fuzz

#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace engine {

// A sprite's own pixels, for code that composes pictures (the scratch
// surfaces). Rows run bottom to top, like the UI's y axis; straight alpha.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;

    bool empty() const { return pixels.empty(); }
    // The pixel at (u, v) across the picture, 0..1 from the bottom-left.
    glm::u8vec4 sample(glm::vec2 uv) const;
};

// Decodes a sprite at about `height` pixels tall (SVGs are drawn at that
// height, PNGs keep their own size). Empty for a missing or unreadable file,
// with one log line; off the main thread, which may not log, the line goes
// to `problem` instead.
SpritePixels loadSpritePixels(const Sprite& sprite, int height, std::string* problem = nullptr);

// The same decoding on a worker thread, for pixels needed a while later
// (a scratch card in the phase that shows next), so that the frame that
// needs them does not spend its time drawing an SVG.
class SpritePixelsAhead {
  public:
    // Starts decoding `sprite` at `height`, unless that is under way already.
    void start(const Sprite& sprite, int height);
    // The pixels of that sprite at that height if they were started (waiting
    // for them if need be, with the log line of a bad file); nothing for
    // anything else. Either way what was started is let go.
    std::optional<SpritePixels> take(const Sprite& sprite, int height);

  private:
    struct Job;
    std::shared_ptr<Job> job_;
};

}  // namespace engine

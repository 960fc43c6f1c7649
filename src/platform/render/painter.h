#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/data/assets.h"
#include "platform/render/change_log.h"

namespace engine {

class Transform;

// Four corners of a picture on screen, in screen pixels with the origin at
// the lower left (the same space as ScreenRect and Screen::worldToScreen).
// Corner order: bottom-left, bottom-right, top-right, top-left of the
// picture, so a rotated or narrowed rectangle keeps its texture mapping.
struct ScreenQuad {
    std::array<glm::vec2, 4> corners{};

    // The quad of a UI rectangle as the camera shows it (full 3D pose).
    static ScreenQuad of(const Transform& rect);
    // The quad of a sub-rectangle in the rectangle's local space (x, y, w, h).
    static ScreenQuad of(const Transform& rect, glm::vec4 localRect);
    // The same from the rectangle's local-to-world matrix.
    static ScreenQuad of(const glm::mat4& localToWorld, glm::vec4 localRect);
    // An axis-aligned quad centred on a screen point.
    static ScreenQuad centred(glm::vec2 centre, glm::vec2 size, float radians = 0.0f);
};

// An RGBA picture made in code (a scratch mask, a painted layer). Rows run
// top to bottom, four bytes a pixel, straight (not premultiplied) alpha.
// Call touch() after changing pixels: the renderer re-uploads the texture
// only when the version moved, and only the area touched since its upload.
class PixelBuffer {
  public:
    PixelBuffer(int width, int height, glm::u8vec4 fill = glm::u8vec4(0));

    int width() const { return width_; }
    int height() const { return height_; }
    glm::u8vec4* data() { return pixels_.data(); }
    const glm::u8vec4* data() const { return pixels_.data(); }
    glm::u8vec4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const glm::u8vec4& at(int x, int y) const {
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    void fill(glm::u8vec4 colour);

    // Marks the pixels changed: all of them, or those in `area` (x right,
    // y down, in pixels).
    void touch() { changes_.recordWhole(); }
    void touch(const GridArea& area) { changes_.record(area); }
    uint64_t version() const { return changes_.version(); }
    // The pixels touched after `version` (all of them for a version too old to tell).
    GridArea changedSince(uint64_t version) const { return changes_.changedSince(version); }
    // Unique for the life of the program, so a cache never mistakes a new
    // buffer at a recycled address for an old one.
    uint64_t id() const { return id_; }

  private:
    int width_;
    int height_;
    std::vector<glm::u8vec4> pixels_;
    ChangeLog changes_;
    uint64_t id_;
};

// What a drawable may draw with. The renderer has already set the entry's
// clip; colours are straight RGBA in 0..1 and multiply the picture.
class Painter {
  public:
    virtual ~Painter() = default;

    // Screen size in pixels (the 9:16 frame, not the whole window).
    virtual glm::ivec2 screenSize() const = 0;

    // A sprite stretched over the quad. A null sprite fills the quad with
    // the colour; a missing one draws the placeholder.
    virtual void drawSprite(const Sprite& sprite, const ScreenQuad& quad,
                            glm::vec4 colour = glm::vec4(1.0f)) = 0;
    // A code-made picture stretched over the quad.
    virtual void drawPixels(const PixelBuffer& pixels, const ScreenQuad& quad,
                            glm::vec4 colour = glm::vec4(1.0f)) = 0;
};

}  // namespace engine

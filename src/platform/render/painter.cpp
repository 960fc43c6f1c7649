/*
 * Works out where rectangles land on screen and holds pixel pictures made in code. The
 * ScreenQuad::of overloads funnel into the matrix one, which carries four local corners to the
 * world and then to the screen, while centred() works directly in screen space. A PixelBuffer
 * takes its id once, at construction, and fill() marks the whole buffer changed.
 */
#include "platform/render/painter.h"

#include <atomic>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

namespace engine {

ScreenQuad ScreenQuad::of(const Transform& rect) {
    return of(rect, rect.rect());
}

ScreenQuad ScreenQuad::of(const Transform& rect, glm::vec4 r) {
    return of(rect.localToWorld(), r);
}

ScreenQuad ScreenQuad::of(const glm::mat4& toWorld, glm::vec4 r) {
    // The camera is orthographic along z: a corner's screen place is its
    // world x and y, so turning about x or y narrows the picture.
    const glm::vec2 local[4] = {
        {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    ScreenQuad q;
    for (int i = 0; i < 4; ++i)
        q.corners[i] = Screen::worldToScreen(glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f)));
    return q;
}

// ax and ay are the half-width and half-height turned by the angle: at 90 degrees a 4 by 2 size
// gives ax (0, 2) and ay (-1, 0), so the first corner is centre + (1, -2).
ScreenQuad ScreenQuad::centred(glm::vec2 centre, glm::vec2 size, float radians) {
    const glm::vec2 ax = glm::vec2(std::cos(radians), std::sin(radians)) * (size.x * 0.5f);
    const glm::vec2 ay = glm::vec2(-std::sin(radians), std::cos(radians)) * (size.y * 0.5f);
    return ScreenQuad{{centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay}};
}

namespace {
std::atomic<uint64_t> nextPixelBufferId{1};
}

// Sizes below 1 become 1; pixels_ and changes_ read the clamped members, so width_ and height_
// must stay declared before them.
PixelBuffer::PixelBuffer(int width, int height, glm::u8vec4 fill)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * height_, fill),
      changes_({width_, height_}),
      id_(nextPixelBufferId++) {}

void PixelBuffer::fill(glm::u8vec4 colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    touch();
}

}  // namespace engine

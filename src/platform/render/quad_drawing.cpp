#include "platform/render/quad_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec2 fromDegrees(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r), std::sin(r)};
}

// Where a ray from `c` (inside or on the unit square) leaves the square.
glm::vec2 rayExit(glm::vec2 c, glm::vec2 d) {
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

// The part of the square seen from `centre` between two angles, as a fan.
// Rays through the square's corners split the sweep so every edge of the
// fan runs along the square's border.
std::vector<glm::vec2> sector(glm::vec2 centre, float startDegrees, float sweepDegrees) {
    std::vector<float> angles{startDegrees};
    const float lo = std::min(startDegrees, startDegrees + sweepDegrees);
    const float hi = std::max(startDegrees, startDegrees + sweepDegrees);
    std::vector<float> inner;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - centre;
        if (glm::length(d) < 1e-6f) continue;
        const float a = std::atan2(d.y, d.x) * 180.0f / kPi;
        for (float k = -720.0f; k <= 720.0f; k += 360.0f)
            if (a + k > lo + 1e-4f && a + k < hi - 1e-4f) inner.push_back(a + k);
    }
    std::sort(inner.begin(), inner.end());
    if (sweepDegrees < 0) std::reverse(inner.begin(), inner.end());
    angles.insert(angles.end(), inner.begin(), inner.end());
    angles.push_back(startDegrees + sweepDegrees);

    std::vector<glm::vec2> tris;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        tris.push_back(centre);
        tris.push_back(rayExit(centre, fromDegrees(angles[i])));
        tris.push_back(rayExit(centre, fromDegrees(angles[i + 1])));
    }
    return tris;
}

std::vector<glm::vec2> box(glm::vec2 lo, glm::vec2 hi) {
    return {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}};
}

}  // namespace

std::vector<glm::vec2> fillTriangles(Image::FillMethod method, int origin, float amount,
                                     bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    if (amount >= 1.0f) return box(glm::vec2(0.0f), glm::vec2(1.0f));
    const float turn = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case Image::FillMethod::Horizontal:
            return origin == 1 ? box({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                               : box({0.0f, 0.0f}, {amount, 1.0f});
        case Image::FillMethod::Vertical:
            return origin == 1 ? box({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                               : box({0.0f, 0.0f}, {1.0f, amount});
        case Image::FillMethod::Radial90: {
            // Corners: bottom-left 0, top-left 1, top-right 2, bottom-right 3.
            static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            const int o = std::clamp(origin, 0, 3);
            return sector(corners[o], inward[o] - turn * 45.0f, turn * 90.0f * amount);
        }
        case Image::FillMethod::Radial180: {
            // Edges: bottom 0, left 1, top 2, right 3; the half disc stands on it.
            static const glm::vec2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            return sector(mids[o], inward[o] - turn * 90.0f, turn * 180.0f * amount);
        }
        case Image::FillMethod::Radial360: {
            // The sweep starts pointing at the origin's side: bottom 0, right 1, top 2, left 3.
            static const float start[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            return sector({0.5f, 0.5f}, start[o], turn * 360.0f * amount);
        }
    }
    return box(glm::vec2(0.0f), glm::vec2(1.0f));
}

bool QuadDrawer::degenerate(const ScreenQuad& q) {
    const glm::vec2 a = q.corners[1] - q.corners[0], b = q.corners[3] - q.corners[0];
    return std::abs(a.x * b.y - a.y * b.x) < 0.05f;
}

bool QuadDrawer::upright(const ScreenQuad& q) const {
    constexpr float e = 0.01f;
    return std::abs(q.corners[0].y - q.corners[1].y) < e &&
           std::abs(q.corners[3].y - q.corners[2].y) < e &&
           std::abs(q.corners[0].x - q.corners[3].x) < e &&
           std::abs(q.corners[1].x - q.corners[2].x) < e;
}

namespace {
SDL_Color toColour(glm::vec4 c) {
    const glm::vec4 k = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return SDL_Color{Uint8(k.r), Uint8(k.g), Uint8(k.b), Uint8(k.a)};
}
}  // namespace

void QuadDrawer::draw(SDL_Texture* texture, const ScreenQuad& q, glm::vec4 colour,
                      glm::ivec2 pixels, bool snap, uint64_t contentVersion) {
    if (colour.a <= 0.0f || degenerate(q)) return;
    if (!upright(q)) {
        static const std::vector<glm::vec2> whole = {{0, 0}, {1, 0}, {1, 1},
                                                     {0, 0}, {1, 1}, {0, 1}};
        drawTriangles(texture, q, colour, whole, contentVersion);
        return;
    }
    // Upright pictures go through SDL's own rectangle copy, its fastest path.
    const float left = std::min(q.corners[0].x, q.corners[1].x);
    const float right = std::max(q.corners[0].x, q.corners[1].x);
    const float bottom = std::min(q.corners[0].y, q.corners[3].y);
    const float top = std::max(q.corners[0].y, q.corners[3].y);
    SDL_FRect dst{left, frameHeight_ - top, right - left, top - bottom};
    if (pixels.x > 0 && pixels.y > 0) {
        // Text sits on the nearest pixel; pictures where SDL puts a scaled
        // copy (it truncates), so they land where they always did.
        const float nudge = snap ? 0.5f : 0.0f;
        dst.x = std::floor(dst.x + (dst.w - float(pixels.x)) * 0.5f + nudge);
        dst.y = std::floor(dst.y + (dst.h - float(pixels.y)) * 0.5f + nudge);
        dst.w = float(pixels.x);
        dst.h = float(pixels.y);
    }
    const SDL_Color c = toColour(colour);
    if (!texture) {
        list_.fill(c, dst);
        return;
    }
    const int flip = (q.corners[1].x < q.corners[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                     (q.corners[3].y < q.corners[0].y ? SDL_FLIP_VERTICAL : 0);
    list_.copy(texture, c, dst, flip, contentVersion);
}

void QuadDrawer::drawTriangles(SDL_Texture* texture, const ScreenQuad& q, glm::vec4 colour,
                               const std::vector<glm::vec2>& unit, uint64_t contentVersion) {
    if (colour.a <= 0.0f || unit.empty() || degenerate(q)) return;
    const SDL_Color c = toColour(colour);
    const glm::vec2 o = q.corners[0], ax = q.corners[1] - o, ay = q.corners[3] - o;
    list_.beginTriangles(texture, contentVersion);
    for (const glm::vec2 uv : unit) {
        const glm::vec2 p = o + ax * uv.x + ay * uv.y;
        list_.vertex(SDL_Vertex{{p.x, frameHeight_ - p.y}, c, {uv.x, 1.0f - uv.y}});
    }
    list_.endTriangles();
}

}  // namespace engine

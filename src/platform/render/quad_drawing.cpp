#include "platform/render/quad_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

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

// Edges along the screen's axes, whichever way the picture is turned.
bool QuadDrawer::squareOnScreen(const ScreenQuad& q) {
    constexpr float e = 0.01f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 edge = q.corners[(i + 1) % 4] - q.corners[i];
        if (std::abs(edge.x) > e && std::abs(edge.y) > e) return false;
    }
    return true;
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

// A triangle cut by a box has at most seven corners: kept on the stack, so
// a turned picture's frame allocates nothing.
struct Polygon {
    std::array<glm::vec2, 9> points{};
    size_t count = 0;
    size_t size() const { return count; }
    glm::vec2 operator[](size_t i) const { return points[i]; }
    void add(glm::vec2 p) { points[count++] = p; }
};

// The part of the triangle inside one side of the box (`axis` 0 or 1, `limit`
// the side, `keepBelow` which half).
Polygon clipSide(const Polygon& in, int axis, float limit, bool keepBelow) {
    Polygon out;
    auto inside = [&](glm::vec2 p) { return keepBelow ? p[axis] <= limit : p[axis] >= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const glm::vec2 a = in[i], b = in[(i + 1) % in.size()];
        if (inside(a)) out.add(a);
        if (inside(a) != inside(b))
            out.add(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
    }
    return out;
}

Polygon clipToBox(std::initializer_list<glm::vec2> triangle, glm::vec2 low, glm::vec2 high) {
    Polygon p;
    for (const glm::vec2 v : triangle) p.add(v);
    for (int axis = 0; axis < 2; ++axis) {
        p = clipSide(p, axis, low[axis], false);
        p = clipSide(p, axis, high[axis], true);
    }
    return p;
}

// The held part of a picture in the whole picture's unit square ((0,0)
// bottom-left), as its lowest and highest corners.
std::pair<glm::vec2, glm::vec2> heldBox(const HeldPart& part) {
    const glm::vec2 whole(part.whole);
    const SDL_Rect& h = part.held;
    return {{h.x / whole.x, 1.0f - (h.y + h.h) / whole.y},
            {(h.x + h.w) / whole.x, 1.0f - h.y / whole.y}};
}

// The quad the held part covers when the whole picture covers `q`.
ScreenQuad heldQuad(const ScreenQuad& q, const HeldPart& part) {
    const auto [low, high] = heldBox(part);
    const glm::vec2 o = q.corners[0], ax = q.corners[1] - o, ay = q.corners[3] - o;
    auto at = [&](float u, float v) { return o + ax * u + ay * v; };
    return {{at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)}};
}

// Where the held part of a picture lands when the whole would cover `dst`
// (flipped as `flip` says).
SDL_FRect heldRect(const SDL_FRect& dst, int flip, const HeldPart& part) {
    const float sx = dst.w / float(part.whole.x), sy = dst.h / float(part.whole.y);
    const SDL_Rect& h = part.held;
    const int left = flip & SDL_FLIP_HORIZONTAL ? part.whole.x - (h.x + h.w) : h.x;
    const int top = flip & SDL_FLIP_VERTICAL ? part.whole.y - (h.y + h.h) : h.y;
    return {dst.x + float(left) * sx, dst.y + float(top) * sy, float(h.w) * sx, float(h.h) * sy};
}
}  // namespace

void QuadDrawer::draw(SDL_Texture* texture, const ScreenQuad& q, glm::vec4 colour,
                      glm::ivec2 pixels, bool snap, uint64_t contentVersion, const HeldPart& part) {
    if (colour.a <= 0.0f || degenerate(q)) return;
    if (!upright(q)) {
        // The held part's own quad, as two triangles like any turned picture:
        // SDL's software renderer looks for triangles that pair into a
        // rectangle, so they keep the whole picture's shape and order.
        static const std::vector<glm::vec2> whole = {{0, 0}, {1, 0}, {1, 1},
                                                     {0, 0}, {1, 1}, {0, 1}};
        // A quarter turn lies square on the screen, and SDL would copy those
        // two triangles as an upright rectangle, unturned: four around the
        // centre are drawn as turned.
        static const std::vector<glm::vec2> fan = {
            {0.5f, 0.5f}, {0, 0}, {1, 0}, {0.5f, 0.5f}, {1, 0}, {1, 1},
            {0.5f, 0.5f}, {1, 1}, {0, 1}, {0.5f, 0.5f}, {0, 1}, {0, 0}};
        drawTriangles(texture, part.cut() ? heldQuad(q, part) : q, colour,
                      squareOnScreen(q) ? fan : whole, contentVersion);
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
    if (part.cut()) dst = heldRect(dst, flip, part);
    list_.copy(texture, c, dst, flip, contentVersion);
}

void QuadDrawer::drawTriangles(SDL_Texture* texture, const ScreenQuad& q, glm::vec4 colour,
                               const std::vector<glm::vec2>& unit, uint64_t contentVersion,
                               const HeldPart& part) {
    if (colour.a <= 0.0f || unit.empty() || degenerate(q)) return;
    const SDL_Color c = toColour(colour);
    const glm::vec2 o = q.corners[0], ax = q.corners[1] - o, ay = q.corners[3] - o;
    auto vertex = [&](glm::vec2 at, glm::vec2 texel) {
        const glm::vec2 p = o + ax * at.x + ay * at.y;
        list_.vertex(SDL_Vertex{{p.x, frameHeight_ - p.y}, c, {texel.x, texel.y}});
    };
    list_.beginTriangles(texture, contentVersion);
    if (!part.cut()) {
        for (const glm::vec2 uv : unit) vertex(uv, {uv.x, 1.0f - uv.y});
    } else {
        // Only what falls on the held part is drawn, in that part's texture coordinates.
        const auto [low, high] = heldBox(part);
        for (size_t i = 0; i + 2 < unit.size(); i += 3) {
            const Polygon inside = clipToBox({unit[i], unit[i + 1], unit[i + 2]}, low, high);
            for (size_t k = 1; k + 1 < inside.size(); ++k) {
                // A corner on the box's edge comes out twice: SDL's software
                // renderer pairs triangles into rectangles, and a flat one
                // between them would spoil the pairing.
                const glm::vec2 a = inside[k] - inside[0], b = inside[k + 1] - inside[0];
                if (std::abs(a.x * b.y - a.y * b.x) < 1e-6f) continue;
                for (const glm::vec2 uv : {inside[0], inside[k], inside[k + 1]}) {
                    // SDL refuses the whole call for a coordinate a rounding outside 0..1.
                    const glm::vec2 texel((uv.x - low.x) / (high.x - low.x),
                                          (high.y - uv.y) / (high.y - low.y));
                    vertex(uv, glm::clamp(texel, 0.0f, 1.0f));
                }
            }
        }
    }
    list_.endTriangles();
}

}  // namespace engine

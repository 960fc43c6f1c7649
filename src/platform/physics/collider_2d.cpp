/*
 * Turns the fields of box, capsule and polygon areas into local-space outlines for WorldShapes,
 * and moves those fields to and from JSON. Polygon pieces are judged by one function,
 * convexPieceFault, at two moments: the codec calls it to report bad pieces on reading, and
 * checkPieces calls it before the first addShape to decide which pieces are used. setPaths
 * discards that verdict, so the next addShape works it out again.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/physics/world_shapes.h"

namespace engine {

void BoxCollider2D::reflect(Reflector<BoxCollider2D>& r) {
    reflectCollider(r);
    r.field("size", &BoxCollider2D::size);
}
ATELIER_REGISTER(BoxCollider2D)

void BoxCollider2D::addShape(WorldShapes& out) {
    const glm::vec2 h = 0.5f * size;
    const glm::vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    out.addPolygon(corners, offset);
}

nlohmann::json Codec<CapsuleDirection2D>::write(const CapsuleDirection2D& v) {
    return static_cast<int>(v);
}

void Codec<CapsuleDirection2D>::read(const nlohmann::json& j, CapsuleDirection2D& v,
                                     BindContext& ctx) {
    // The range is tested before the cast, so no value outside the enum gets in. Anything else,
    // 1.0 included, is reported and leaves `v` as it was.
    if (j.is_number_integer() && (j == 0 || j == 1))
        v = static_cast<CapsuleDirection2D>(j.get<int>());
    else
        detail::typeError(ctx, "0 (vertical) or 1 (horizontal)", j);
}

void CapsuleCollider2D::reflect(Reflector<CapsuleCollider2D>& r) {
    reflectCollider(r);
    r.field("size", &CapsuleCollider2D::size);
    r.field("direction", &CapsuleCollider2D::direction);
}
ATELIER_REGISTER(CapsuleCollider2D)

void CapsuleCollider2D::addShape(WorldShapes& out) {
    const bool horizontal = direction == CapsuleDirection2D::Horizontal;
    const glm::vec2 extent = glm::abs(size);
    const float length = horizontal ? extent.x : extent.y;
    const float radius = 0.5f * (horizontal ? extent.y : extent.x);
    // The radius comes off each end so that the round ends stay inside `size`. A vertical 2 by 6
    // capsule has radius 1 and half 2, reaching 3 each way; at 6 by 2, half would be -2 and is
    // held at 0, leaving a circle of radius 3.
    const float half = std::max(0.0f, 0.5f * length - radius);
    const glm::vec2 axis = horizontal ? glm::vec2(half, 0.0f) : glm::vec2(0.0f, half);
    out.addCapsule(offset - axis, offset + axis, radius);
}

const char* convexPieceFault(std::span<const glm::vec2> piece) {
    const size_t n = piece.size();
    if (n < 3) return "has fewer than 3 points";
    float area2 = 0.0f, extent = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 p = piece[i], q = piece[(i + 1) % n];
        // Sums the cross products of neighbouring points, which gives twice the signed area: 2 for
        // a unit square listed counter-clockwise, -2 clockwise. The sign later tells which way
        // corners should turn.
        area2 += p.x * q.y - q.x * p.y;
        extent = std::max(extent, glm::length(q - p));
    }
    // Has to come before the other tests: comparisons with NaN are false, so such a piece would
    // pass them all.
    if (!std::isfinite(area2)) return "has a point that is not a number";
    // Measured against the longest edge squared, so the verdict does not depend on the scale of
    // the outline. With all points equal both sides are 0, which `<=` still catches.
    if (std::abs(area2) <= 1e-6f * extent * extent) return "has no area";
    // Convex: every corner turns the same way, and the turns add up to one
    // full round (a star turns one way too, but goes round twice).
    const float sense = area2 > 0.0f ? 1.0f : -1.0f;
    float turning = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 in = piece[(i + 1) % n] - piece[i];
        const glm::vec2 out = piece[(i + 2) % n] - piece[(i + 1) % n];
        const float cross = in.x * out.y - in.y * out.x;
        // The tolerance grows with both edge lengths, so it limits the sine of the turn. Points in
        // a straight line give a cross of 0 and are accepted.
        if (sense * cross < -1e-6f * glm::length(in) * glm::length(out)) return "is not convex";
        if (in != glm::vec2(0.0f) && out != glm::vec2(0.0f))
            turning += std::atan2(cross, glm::dot(in, out));
    }
    // A square makes four quarter turns, 2 pi in all; a five-pointed star makes five turns of 4/5
    // pi, 4 pi in all, and is refused.
    if (std::abs(turning) > 2.0f * glm::pi<float>() + 1e-2f) return "is not convex";
    return nullptr;
}

void Codec<PolygonPaths>::read(const nlohmann::json& j, PolygonPaths& v, BindContext& ctx) {
    Codec<std::vector<std::vector<glm::vec2>>>::read(j, v.pieces, ctx);
    // Faulty pieces stay in `v`, so write gives them back and the path numbers match the
    // designer's data.
    for (size_t i = 0; i < v.pieces.size(); ++i)
        if (const char* fault = convexPieceFault(v.pieces[i]))
            ctx.error("path " + std::to_string(i) + " " + fault + "; it is left out");
}

nlohmann::json Codec<PolygonPaths>::write(const PolygonPaths& v) {
    return Codec<std::vector<std::vector<glm::vec2>>>::write(v.pieces);
}

void PolygonCollider2D::reflect(Reflector<PolygonCollider2D>& r) {
    reflectCollider(r);
    r.field("paths", &PolygonCollider2D::paths_);
}
ATELIER_REGISTER(PolygonCollider2D)

void PolygonCollider2D::setPaths(std::vector<std::vector<glm::vec2>> paths) {
    paths_.pieces = std::move(paths);
    // Until checkPieces runs again, usable_ still describes the old paths and may differ from them
    // in length.
    checked_ = false;
    reportFaults_ = true;
}

void PolygonCollider2D::checkPieces() {
    usable_.assign(paths_.pieces.size(), true);
    for (size_t i = 0; i < paths_.pieces.size(); ++i) {
        const char* fault = convexPieceFault(paths_.pieces[i]);
        if (!fault) continue;
        usable_[i] = false;
        if (reportFaults_)
            log().designerError("object '" + gameObject().path() +
                                "', field 'PolygonCollider2D.paths': path " + std::to_string(i) +
                                " " + fault + "; it is left out");
    }
    checked_ = true;
    reportFaults_ = false;
}

void PolygonCollider2D::addShape(WorldShapes& out) {
    // usable_ is filled only here, for paths read from scene data as well, so this must come
    // before the loop indexes it.
    if (!checked_) checkPieces();
    for (size_t i = 0; i < paths_.pieces.size(); ++i)
        if (usable_[i]) out.addPolygon(paths_.pieces[i], offset);
}

}  // namespace engine

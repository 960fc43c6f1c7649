#include "platform/physics/world_shapes.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/physics/collider_2d.h"

namespace engine {

namespace {

// Points on each round end when a capsule is squashed out of round and has
// to be outlined: 1.5 % short of the true curve at most.
constexpr int kCapPoints = 9;

// Box2D reports shapes closer than this as overlapping (as b2TestOverlap does).
constexpr float kTouching = 10.0f * b2_epsilon;

}  // namespace

void WorldShapes::clear() {
    areas_.clear();
    pieces_.clear();
    vertices_.clear();
}

void WorldShapes::beginArea(Collider2D& collider, const glm::mat4& localToWorld) {
    // Local shapes lie in the z = 0 plane; dropping world z flattens them onto
    // the screen, so a turn about x or y narrows them as the player sees it.
    linear_ = glm::mat2(glm::vec2(localToWorld[0]), glm::vec2(localToWorld[1]));
    origin_ = glm::vec2(localToWorld[3]);
    const auto first = static_cast<uint32_t>(pieces_.size());
    areas_.push_back({&collider, &collider.gameObject(), collider.isTrigger, {}, first, first});
}

void WorldShapes::endArea() {
    Area& area = areas_.back();
    area.endPiece = static_cast<uint32_t>(pieces_.size());
    if (area.firstPiece == area.endPiece) {
        areas_.pop_back();
        return;
    }
    area.bounds = pieces_[area.firstPiece].bounds;
    for (uint32_t i = area.firstPiece + 1; i < area.endPiece; ++i) {
        area.bounds.lo = glm::min(area.bounds.lo, pieces_[i].bounds.lo);
        area.bounds.hi = glm::max(area.bounds.hi, pieces_[i].bounds.hi);
    }
}

void WorldShapes::addPolygon(std::span<const glm::vec2> points, glm::vec2 offset) {
    if (points.empty()) return;
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (glm::vec2 p : points) {
        const glm::vec2 w = toWorld(p + offset);
        vertices_.emplace_back(w.x, w.y);
    }
    addPiece(first, 0.0f);
}

float WorldShapes::uniformScale() const {
    const glm::vec2 u = linear_[0], v = linear_[1];
    const float uu = glm::dot(u, u), vv = glm::dot(v, v);
    const float tolerance = 1e-4f * std::max(uu, vv);
    if (std::abs(uu - vv) > tolerance || std::abs(glm::dot(u, v)) > tolerance) return -1.0f;
    return std::sqrt(0.5f * (uu + vv));
}

void WorldShapes::addCapsule(glm::vec2 a, glm::vec2 b, float radius) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    if (const float scale = uniformScale(); scale >= 0.0f || radius <= 0.0f) {
        // Turned and evenly scaled, a capsule is still a capsule.
        for (glm::vec2 p : {a, b}) {
            const glm::vec2 w = toWorld(p);
            vertices_.emplace_back(w.x, w.y);
        }
        addPiece(first, radius * std::max(scale, 0.0f));
        return;
    }
    // Stretched unevenly its ends become half ellipses: outline it in local
    // space and map the outline point by point.
    const glm::vec2 along = a == b ? glm::vec2(0.0f, 1.0f) : glm::normalize(b - a);
    const glm::vec2 across(-along.y, along.x);
    for (glm::vec2 end : {b, a}) {
        const glm::vec2 out = end == b ? along : -along;
        const glm::vec2 side = end == b ? across : -across;
        for (int i = 0; i < kCapPoints; ++i) {
            const float angle = glm::pi<float>() * static_cast<float>(i) / (kCapPoints - 1);
            const glm::vec2 w =
                toWorld(end + radius * (std::sin(angle) * out - std::cos(angle) * side));
            vertices_.emplace_back(w.x, w.y);
        }
    }
    addPiece(first, 0.0f);
}

void WorldShapes::addPiece(uint32_t firstVertex, float radius) {
    const auto count = static_cast<uint32_t>(vertices_.size()) - firstVertex;
    Bounds bounds{{vertices_[firstVertex].x, vertices_[firstVertex].y},
                  {vertices_[firstVertex].x, vertices_[firstVertex].y}};
    for (uint32_t i = firstVertex + 1; i < firstVertex + count; ++i) {
        const glm::vec2 p(vertices_[i].x, vertices_[i].y);
        bounds.lo = glm::min(bounds.lo, p);
        bounds.hi = glm::max(bounds.hi, p);
    }
    bool fillsBounds = false;
    if (count == 4 && radius == 0.0f) {
        unsigned corners = 0;  // one bit per corner of the bounds
        for (uint32_t i = firstVertex; i < firstVertex + count; ++i) {
            const bool left = vertices_[i].x == bounds.lo.x, right = vertices_[i].x == bounds.hi.x;
            const bool low = vertices_[i].y == bounds.lo.y, high = vertices_[i].y == bounds.hi.y;
            if ((left || right) && (low || high))
                corners |= 1u << ((right ? 1 : 0) + (high ? 2 : 0));
        }
        fillsBounds = corners == 0xFu;
    }
    bounds.lo -= glm::vec2(radius);
    bounds.hi += glm::vec2(radius);
    pieces_.push_back({firstVertex, count, radius, bounds, fillsBounds});
}

bool WorldShapes::piecesOverlap(const Piece& p, const Piece& q) const {
    if (!p.bounds.overlaps(q.bounds)) return false;
    if (p.fillsBounds && q.fillsBounds) return true;
    // Box2D's distance between convex hulls (GJK); the geometry is already
    // in world space, so both transforms are the identity.
    b2DistanceInput input;
    input.proxyA.Set(&vertices_[p.firstVertex], static_cast<int32>(p.count), p.radius);
    input.proxyB.Set(&vertices_[q.firstVertex], static_cast<int32>(q.count), q.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouching;
}

bool WorldShapes::overlap(const Area& a, const Area& b) const {
    if (!a.bounds.overlaps(b.bounds)) return false;
    for (uint32_t i = a.firstPiece; i < a.endPiece; ++i)
        for (uint32_t j = b.firstPiece; j < b.endPiece; ++j)
            if (piecesOverlap(pieces_[i], pieces_[j])) return true;
    return false;
}

const std::vector<WorldShapes::Pair>& WorldShapes::findOverlaps() {
    overlaps_.clear();
    if (areas_.empty()) return overlaps_;
    // Sweep along the axis the areas spread over most (y on a portrait
    // screen): after sorting by leading edge, an area can only meet those
    // that start before its far edge.
    glm::vec2 lo = areas_[0].bounds.lo, hi = areas_[0].bounds.hi;
    for (const Area& a : areas_) {
        lo = glm::min(lo, a.bounds.lo);
        hi = glm::max(hi, a.bounds.hi);
    }
    const int axis = hi.y - lo.y > hi.x - lo.x ? 1 : 0;
    byLeadingEdge_.resize(areas_.size());
    for (uint32_t i = 0; i < byLeadingEdge_.size(); ++i) byLeadingEdge_[i] = i;
    std::sort(byLeadingEdge_.begin(), byLeadingEdge_.end(), [&](uint32_t i, uint32_t j) {
        const float ei = areas_[i].bounds.lo[axis], ej = areas_[j].bounds.lo[axis];
        return ei < ej || (ei == ej && i < j);
    });
    for (size_t k = 0; k < byLeadingEdge_.size(); ++k) {
        const Area& a = areas_[byLeadingEdge_[k]];
        for (size_t m = k + 1; m < byLeadingEdge_.size(); ++m) {
            const Area& b = areas_[byLeadingEdge_[m]];
            if (b.bounds.lo[axis] > a.bounds.hi[axis]) break;
            if (a.object == b.object || !(a.trigger || b.trigger) || !overlap(a, b)) continue;
            overlaps_.push_back({std::min(byLeadingEdge_[k], byLeadingEdge_[m]),
                                 std::max(byLeadingEdge_[k], byLeadingEdge_[m])});
        }
    }
    std::sort(overlaps_.begin(), overlaps_.end());
    return overlaps_;
}

}  // namespace engine

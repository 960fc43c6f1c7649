#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;

// An axis-aligned box in world units.
struct Bounds {
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};

    bool overlaps(const Bounds& o) const {
        return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y;
    }
};

// The trigger areas of one physics step in world space. Each area is made of
// convex pieces (a piece may be rounded by a radius, as capsules are), mapped
// once from its object's local space and flattened onto the x-y plane, so
// that pair tests only compare ready world geometry. Buffers are kept from
// step to step, so a step allocates nothing once they have grown.
class WorldShapes {
  public:
    struct Area {
        Collider2D* collider;
        const GameObject* object;
        bool trigger;
        Bounds bounds;
        uint32_t firstPiece;
        uint32_t endPiece;
    };
    // Two areas by their index, first < second.
    struct Pair {
        uint32_t first;
        uint32_t second;
        auto operator<=>(const Pair&) const = default;
    };

    void clear();

    // Starts the area of `collider`; its pieces follow, given in the local
    // space that `localToWorld` maps into the world.
    void beginArea(Collider2D& collider, const glm::mat4& localToWorld);
    void addPolygon(std::span<const glm::vec2> points, glm::vec2 offset = glm::vec2(0.0f));
    // The points within `radius` of the segment a-b.
    void addCapsule(glm::vec2 a, glm::vec2 b, float radius);
    // An area left without pieces is dropped.
    void endArea();

    const std::vector<Area>& areas() const { return areas_; }
    bool overlap(const Area& a, const Area& b) const;
    // Every two overlapping areas of different objects of which at least one
    // is a trigger, in order of their indices.
    const std::vector<Pair>& findOverlaps();

  private:
    struct Piece {
        uint32_t firstVertex;
        uint32_t count;
        float radius;
        Bounds bounds;
        // An upright rectangle (a box area not turned): its bounds are exact.
        bool fillsBounds;
    };

    glm::vec2 toWorld(glm::vec2 local) const { return linear_ * local + origin_; }
    // The map's uniform scale when it keeps circles round; negative otherwise.
    float uniformScale() const;
    void addPiece(uint32_t firstVertex, float radius);
    bool piecesOverlap(const Piece& p, const Piece& q) const;

    glm::mat2 linear_{1.0f};
    glm::vec2 origin_{0.0f};
    std::vector<Area> areas_;
    std::vector<Piece> pieces_;
    std::vector<b2Vec2> vertices_;
    std::vector<uint32_t> byLeadingEdge_;
    std::vector<Pair> overlaps_;
};

}  // namespace engine

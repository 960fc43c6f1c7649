#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

class WorldShapes;

// A trigger area on a scene object: the tool tips, targets and hot spots the
// game reacts to when they overlap. The outline is given in the object's
// local space (canvas pixels for UI objects) and is tested in world space,
// flattened onto the x-y plane, once per physics step. The enabled flag
// switches the area on and off.
class Collider2D : public Component {
  public:
    // Only pairs with at least one trigger area send enter, stay and exit.
    bool isTrigger = true;
    // Moves the outline within the object's local space.
    glm::vec2 offset{0.0f};

    // Gives this area's outline, in local space, to this step's world shapes.
    virtual void addShape(WorldShapes& out) = 0;

    Collider2D* asCollider() final { return this; }

  protected:
    template <class C>
    static void reflectCollider(Reflector<C>& r) {
        r.field("isTrigger", &Collider2D::isTrigger);
        r.field("offset", &Collider2D::offset);
    }
};

// A rectangle of `size`, centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    glm::vec2 size{1.0f};

    void addShape(WorldShapes& out) override;
    static void reflect(Reflector<BoxCollider2D>& r);
};

// Which way a capsule's round ends point.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// Designers write the direction as 0 (vertical) or 1 (horizontal).
template <>
struct Codec<CapsuleDirection2D> {
    static void read(const nlohmann::json& j, CapsuleDirection2D& v, BindContext& ctx);
    static nlohmann::json write(const CapsuleDirection2D& v);
    static void remap(CapsuleDirection2D&, const RefRemap&) {}
};

// A stadium filling `size`: the round ends lie along `direction`, and when
// the size across is the larger one the capsule is a circle of that width.
class CapsuleCollider2D : public Collider2D {
  public:
    glm::vec2 size{1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    void addShape(WorldShapes& out) override;
    static void reflect(Reflector<CapsuleCollider2D>& r);
};

// Why a list of points cannot be used as one convex outline piece, or null
// when it can. Points may go round either way.
const char* convexPieceFault(std::span<const glm::vec2> piece);

// The outline pieces of a polygon area as designers write them:
// [[[x, y], [x, y], [x, y]], [[x, y], ...]]. Unusable pieces are reported
// when the scene data is read.
struct PolygonPaths {
    std::vector<std::vector<glm::vec2>> pieces;
};

template <>
struct Codec<PolygonPaths> {
    static void read(const nlohmann::json& j, PolygonPaths& v, BindContext& ctx);
    static nlohmann::json write(const PolygonPaths& v);
    static void remap(PolygonPaths&, const RefRemap&) {}
};

// An outline of one or more convex pieces (a non-convex shape is drawn as
// several). A piece that is not convex or has no area is a designer error,
// reported once, and the piece is left out.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<std::vector<glm::vec2>>& paths() const { return paths_.pieces; }
    void setPaths(std::vector<std::vector<glm::vec2>> paths);

    void addShape(WorldShapes& out) override;
    static void reflect(Reflector<PolygonCollider2D>& r);

  private:
    // Decides once per change of the paths which pieces are usable.
    void checkPieces();

    PolygonPaths paths_;
    std::vector<bool> usable_;
    bool checked_ = false;
    // Paths from scene data were already reported by the loader.
    bool reportFaults_ = false;
};

}  // namespace engine

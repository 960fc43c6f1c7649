#pragma once

namespace engine {

class Painter;
struct DrawEntry;

// Something the renderer draws inside a canvas: UI graphics and particle
// effects. The shared draw order lists every drawable component; the
// renderer walks it forwards and the pointer raycast backwards.
class IDrawable {
  public:
    virtual ~IDrawable() = default;
    // The drawable's own opacity, multiplied with the canvas groups above it.
    virtual float ownAlpha() const { return 1.0f; }
    // Draws itself through the painter; the entry carries the inherited
    // alpha, tint and clip. The renderer draws images and texts itself, so
    // only other drawables (particles, scratch surfaces) override this.
    virtual void draw(Painter&, const DrawEntry&) const {}
};

}  // namespace engine

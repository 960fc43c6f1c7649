#pragma once

namespace engine {

// Something the renderer draws inside a canvas: UI graphics and particle
// effects. The shared draw order lists every drawable component; the
// renderer walks it forwards and the pointer raycast backwards.
class IDrawable {
  public:
    virtual ~IDrawable() = default;
    // The drawable's own opacity, multiplied with the canvas groups above it.
    virtual float ownAlpha() const { return 1.0f; }
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/drawable.h"

namespace engine {

class Canvas;

// Anything drawn in the UI: has a colour (tint and alpha) and may be a
// raycast target for pointer input.
class Graphic : public Component, public IDrawable {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    float ownAlpha() const override { return color.a; }
    // Alpha after every canvas group above.
    float effectiveAlpha() const;
    // The nearest canvas this graphic is drawn in (null outside any canvas).
    Canvas* canvas() const;

    template <class C>
    static void reflectGraphic(Reflector<C>& r) {
        r.field("color", &Graphic::color);
        r.field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace engine

/*
 * Answers what a UI graphic takes from the objects above it: its final opacity and its nearest
 * canvas.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace engine {

float Graphic::effectiveAlpha() const {
    return CanvasGroup::alphaAbove(gameObject()) * color.a;
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

}  // namespace engine

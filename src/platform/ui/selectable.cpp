/*
 * Derives a control's tint and sprite override from its pressed flag and interactability, worked
 * out afresh on each call.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::interactableAbove(gameObject());
}

Graphic* Selectable::transitionTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

glm::vec4 Selectable::currentTint() const {
    if (transition != Transition::ColorTint) return glm::vec4(1.0f);
    // Tested before pressed_, so a control disabled during a press shows its disabled look at
    // once.
    if (!isInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Sprite Selectable::currentSprite() const {
    if (transition != Transition::SpriteSwap) return nullptr;
    if (!isInteractable()) return disabledSprite;
    return pressed_ ? pressedSprite : nullptr;
}

void Selectable::OnPointerDown(PointerEvent& /*e*/) {
    if (isInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEvent& /*e*/) {
    // Cleared without asking isInteractable, so a control disabled during a press still gets
    // released.
    pressed_ = false;
}

}  // namespace engine

#pragma once

#include "platform/core/events.h"
#include "platform/data/assets.h"
#include "platform/ui/graphic.h"

namespace engine {

class Image;

// Shared by buttons and sliders: interactable flag and the visual
// transition of its target graphic between normal, pressed and disabled.
// A behaviour so that deactivation clears a press in progress.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Sprite pressedSprite;
    Sprite disabledSprite;

    bool pressed() const { return pressed_; }
    // The graphic the transition applies to: targetGraphic, or else the
    // graphic on this object.
    Graphic* transitionTarget() const;
    // Interactable here and in every canvas group above.
    bool isInteractable() const;
    // The tint the renderer multiplies into the target graphic now.
    glm::vec4 currentTint() const;
    // The sprite override for the target image now (null: the image's own).
    Sprite currentSprite() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDisable() override { pressed_ = false; }
    // A copy is never born pressed.
    void afterClone(const Component& /*source*/) override { pressed_ = false; }

    template <class C>
    static void reflectSelectable(Reflector<C>& r) {
        r.field("interactable", &Selectable::interactable);
        r.field("transition", &Selectable::transition);
        r.field("targetGraphic", &Selectable::targetGraphic);
        r.field("normalColor", &Selectable::normalColor);
        r.field("pressedColor", &Selectable::pressedColor);
        r.field("disabledColor", &Selectable::disabledColor);
        r.field("pressedSprite", &Selectable::pressedSprite);
        r.field("disabledSprite", &Selectable::disabledSprite);
    }

  protected:
    bool pressed_ = false;
};

}  // namespace engine

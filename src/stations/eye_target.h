#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/animation_player.h"
#include "platform/ui/image.h"
#include "stations/face_targets.h"

namespace game {

// One of the customer's eyes, painted with a loaded applicator. While the
// tool is over it the customer closes the eye (its blinking stops) and the
// shadow builds up on the closed lid and on the open eye's layer, the
// object's own image, a little at every physics step. At full colour the eye
// closes for good and the member opens the next step. Lifting the tool only
// lets the eye blink again; it stays shut.
class EyeTarget : public FaceTarget {
  public:
    static constexpr float kAlphaPerStep = 0.02f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::AnimationPlayer> EyeAnim;
    engine::Ref<engine::GameObject> Ob_OpenEye;
    engine::Ref<engine::GameObject> ob_CloseEye;
    engine::Ref<engine::Image> CloseEye;

    float shadow() const { return alpha; }

    void OnTriggerStay2D(engine::Collider2D& other) override;

  protected:
    void toolOff() override;
    // The shadow is complete; `tool` is the applicator over the eye.
    virtual void close(engine::GameObject& tool) = 0;

    template <class C>
    static void reflectEye(engine::Reflector<C>& r) {
        r.field("EyeAnim", &EyeTarget::EyeAnim).required();
        r.field("Ob_OpenEye", &EyeTarget::Ob_OpenEye).required();
        r.field("ob_CloseEye", &EyeTarget::ob_CloseEye).required();
        r.field("CloseEye", &EyeTarget::CloseEye).required();
    }

  private:
    float alpha = 0.0f;
};

}  // namespace game

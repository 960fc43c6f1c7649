#include "stations/eye_target.h"

#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void EyeTarget::OnTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject& tool = other.gameObject();
    if (tool.tag() != toolTag()) return;
    // The customer shuts the eye while it is painted.
    if (EyeAnim) EyeAnim->setEnabled(false);
    kit::setActive(Ob_OpenEye.get(), false);
    kit::setActive(ob_CloseEye.get(), true);

    alpha += kAlphaPerStep;
    if (CloseEye) engine::DOFade(*CloseEye, alpha, kFadeSeconds).SetEase(engine::Ease::Linear);
    if (auto* own = gameObject().getComponent<engine::Image>())
        engine::DOFade(*own, alpha, kFadeSeconds).SetEase(engine::Ease::Linear);
    if (alpha >= 1.0f) close(tool);
}

// The eye may blink again; it is not opened.
void EyeTarget::toolOff() {
    if (EyeAnim) EyeAnim->setEnabled(true);
    FaceTarget::toolOff();
}

}  // namespace game

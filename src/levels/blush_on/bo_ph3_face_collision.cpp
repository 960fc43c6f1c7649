/*
 * Builds up colour while the tool overlaps this trigger: each accepted physics callback raises
 * blush_amount and starts a new fade of img_Blush towards it. Once the amount reaches 1, close
 * stops the rubbing sound, takes the brush out of play, sends it and the table out, and shows the
 * next button.
 */
#include "levels/blush_on/bo_ph3_face_collision.h"

#include "levels/blush_on/blush_on_manager.h"
#include "platform/data/reflection.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void BOPh3FaceCollision::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != toolTag()) return;
    kit::setActive(Indica.get(), false);
    // At 0.005 a callback, going from 0 to full colour takes about 200 callbacks; 40 of them give
    // 0.2.
    blush_amount += kStep;
    // Earlier fades keep running; the latest one has the last word.
    if (img_Blush)
        engine::DOFade(*img_Blush, blush_amount, kFadeSeconds).SetEase(engine::Ease::Linear);
    if (blush_amount >= 1.0f) close(other.gameObject());
}

void BOPh3FaceCollision::close(engine::GameObject& brush) {
    kit::toolSound(kRubbingSound, false);
    kit::restart(Ob_Table.get(), "Out");
    if (BM) BM->tick(4);
    // The hint stays invisible from now on, even when shown again.
    kit::setImageEnabled(Indica.get(), false);
    kit::setToolInPlay(brush, false, false);
    kit::restart(&brush, "Out");
    kit::sound(6);
    kit::completionBurst();
    if (BM && BM->Ph3_Next_btn) BM->Ph3_Next_btn->gameObject().setActive(true);
}

// The base handling runs first, then the hint that OnTriggerStay2D hid is made active again for
// the next stroke.
void BOPh3FaceCollision::toolOff() {
    FaceTarget::toolOff();
    kit::setActive(Indica.get(), true);
}

void BOPh3FaceCollision::reflect(engine::Reflector<BOPh3FaceCollision>& r) {
    r.field("BM", &BOPh3FaceCollision::BM).required();
    r.field("img_Blush", &BOPh3FaceCollision::img_Blush).required();
    r.field("Indica", &BOPh3FaceCollision::Indica).required();
    r.field("Ob_Table", &BOPh3FaceCollision::Ob_Table);
}

ATELIER_REGISTER(BOPh3FaceCollision)

}  // namespace game

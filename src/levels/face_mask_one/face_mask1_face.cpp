/*
 * Washes the mask off by counting down one opacity value while the shower overlaps the face.
 * Entering starts the sound, each stay step lowers alpha and fades the mask and pimples towards
 * it, and at zero rinsed() ends the phase. FaceCollisonSound serves the painting step and leaves
 * its work to FaceTarget.
 */
#include "levels/face_mask_one/face_mask1_face.h"

#include "interaction/my_drag_script.h"
#include "levels/face_mask_one/face_mask1_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void FMM1Ph4FaceCol::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == toolTag()) kit::toolSound(kShowerSound, true);
}

void FMM1Ph4FaceCol::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != toolTag()) return;
    engine::log().info("Face2");
    if (P_Shower) P_Shower->play();
    // From 1.0 at 0.005 a step, rinsing takes about 200 steps. Nothing here resets alpha, so
    // progress survives moving the shower away and back.
    alpha -= kRinsePerStep;
    if (img_faceMask) engine::DOFade(*img_faceMask, alpha, 1.0f).SetEase(engine::Ease::Linear);
    for (const auto& pimple : img_Pimples)
        if (pimple) engine::DOFade(*pimple, alpha, 1.0f).SetEase(engine::Ease::Linear);
    if (alpha <= 0.0f) rinsed(other.gameObject());
}

// The face is clean: the shower leaves and the level goes on.
void FMM1Ph4FaceCol::rinsed(engine::GameObject& shower) {
    // The last one-second fades may still be running, so the pimples are switched off outright.
    for (const auto& pimple : img_Pimples)
        if (pimple) pimple->gameObject().setActive(false);
    toolOff();
    if (FMM1) kit::setActive(FMM1->Ph4nxt.get(), true);
    kit::setToolInPlay(shower, false, false);
    kit::restart(&shower, "Out");
    kit::sound(4);
    kit::completionBurst();
}

void FMM1Ph4FaceCol::toolOff() {
    kit::toolSound(kShowerSound, false);
    if (P_Shower) P_Shower->stop();
}

void FMM1Ph4FaceCol::reflect(engine::Reflector<FMM1Ph4FaceCol>& r) {
    r.field("FMM1", &FMM1Ph4FaceCol::FMM1).required();
    r.field("img_Pimples", &FMM1Ph4FaceCol::img_Pimples);
    r.field("P_Shower", &FMM1Ph4FaceCol::P_Shower).required();
    r.field("img_faceMask", &FMM1Ph4FaceCol::img_faceMask).required();
}

ATELIER_REGISTER(FMM1Ph4FaceCol)

void FaceCollisonSound::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == toolTag()) engine::log().info("Face");
    FaceTarget::OnTriggerEnter2D(other);
}

ATELIER_REGISTER(FaceCollisonSound)

}  // namespace game

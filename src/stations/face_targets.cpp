/*
 * Starts the rubbing loop when a tool with the member's tag enters, and ends it through the
 * virtual toolOff, which a member can extend.
 */
#include "stations/face_targets.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "stations/station_kit.h"

namespace game {

void FaceTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == toolTag()) kit::toolSound(kRubbingSound, true);
}

void FaceTarget::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == toolTag()) toolOff();
}

void FaceTarget::toolOff() {
    kit::toolSound(kRubbingSound, false);
}

}  // namespace game

#include "stations/face_targets.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "shell/sound_manager.h"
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

// The lips stop the tool channel itself.
void lipSound::toolOff() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->audio_src_Tool) sounds->audio_src_Tool->Stop();
}

ATELIER_REGISTER(lipSound)

}  // namespace game

#include "levels/lipstick/lipstick_lips.h"

#include "platform/data/reflection.h"
#include "shell/sound_manager.h"

namespace game {

// The lips stop the tool channel itself.
void lipSound::toolOff() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->audio_src_Tool) sounds->audio_src_Tool->Stop();
}

ATELIER_REGISTER(lipSound)

}  // namespace game

/*
 * Turns a press and a release into opposite changes of the same three things: the hands sound, the
 * hint object and the tweens picked out by forEachStartTween. Start only sets the resting state,
 * with the hint showing.
 */
#include "interaction/hands_anima.h"

#include "platform/data/reflection.h"
#include "shell/sound_manager.h"

namespace game {

// Empty references and tweens with another id are passed over, so the list may hold tweens that a
// press leaves alone.
template <class Fn>
void HandsAnima::forEachStartTween(Fn fn) {
    for (auto& ref : Hands_anim)
        if (engine::DesignerTween* tween = ref.get(); tween && tween->id == kTweenId) fn(*tween);
}

void HandsAnima::Start() {
    if (HandIndica) HandIndica->setActive(true);
}

void HandsAnima::OnPointerDown(engine::PointerEvent&) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayToolSound(kHandsSound, true);
    if (HandIndica) HandIndica->setActive(false);
    forEachStartTween([](engine::DesignerTween& t) { t.Restart(); });
}

void HandsAnima::OnPointerUp(engine::PointerEvent&) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayToolSound(kHandsSound, false);
    if (HandIndica) HandIndica->setActive(true);
    forEachStartTween([](engine::DesignerTween& t) { t.Pause(); });
}

void HandsAnima::reflect(engine::Reflector<HandsAnima>& r) {
    r.field("Hands_anim", &HandsAnima::Hands_anim);
    r.field("HandIndica", &HandsAnima::HandIndica);
}

ATELIER_REGISTER(HandsAnima)

}  // namespace game

/*
 * Runs the bud's trip through the tin as one tween sequence. dip locks the tin and the bud, the
 * sequence carries the bud in, changes its look and carries it out, and handBack then reports the
 * step and makes the bud usable again. dip returns before the sequence has played, so the later
 * steps live in callbacks.
 */
#include "levels/lipstick/lipstick_bud_tin.h"

#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "stations/station_kit.h"

namespace game {

void LMMPh2Tin::dip(engine::GameObject& bud) {
    // Both poses are dereferenced while the sequence is being built, so a missing one ends the dip
    // before any trigger or tool state has changed.
    if (!engine::requireSet(*this, T_bud, "T_bud") ||
        !engine::requireSet(*this, T_budInscene, "T_budInscene"))
        return;
    // 1. The tin takes one bud; the bud's hint now points at the lips.
    kit::setOwnTrigger(gameObject(), false);
    kit::setToolInPlay(bud, false, false);
    kit::setToolHintImage(bud, false);
    kit::setToolHint(bud, TinIndica.get());

    // The callbacks run after dip has returned, so they hold a Ref and test it. The jump lambda
    // may capture the plain reference because it is called only during the build.
    engine::Ref<engine::GameObject> budRef(&bud);
    auto jump = [&bud](engine::Transform* to) {
        return engine::DOJump(bud.transform(), to->position(), kJumpHeight, 1, 1.0f)
            .SetEase(engine::Ease::Linear);
    };
    kit::sound(3);
    // Append waits for the step before it and Join runs beside it. The bud lands at 1 s, changes
    // look, leaves at 1.5 s and is handed back at 2.5 s.
    engine::DOSequence(gameObject())
        // 2. Into the tin, turning to its pose.
        .Append(kit::tiltTo(bud, T_bud.get(), 1.0f))
        .Join(jump(T_bud.get()))
        // 3. Coloured; after 0.5 s back out, upright.
        .AppendCallback([budRef] {
            if (!budRef) return;
            if (auto* image = budRef->getComponent<engine::Image>()) image->setEnabled(false);
            if (engine::Transform* tip = budRef->transform().child(0))
                tip->gameObject().setActive(true);
            kit::sound(11);
        })
        .AppendInterval(0.5f)
        .Append(kit::upright(bud, 1.0f))
        .Join(jump(T_budInscene.get()))
        // 4. Back in the hand.
        .AppendCallback([this, budRef] {
            if (budRef) handBack(*budRef);
        });
}

void LMMPh2Tin::handBack(engine::GameObject& bud) {
    if (LMM) LMM->tick(3);
    kit::setToolInPlay(bud, true, true);
    kit::setActive(OB_Lips.get(), true);
    if (Card) Card->setEnabled(true);
    tinLeaves();
    kit::setActive(TinIndica.get(), true);
}

void LMMPh2Tin::reflect(engine::Reflector<LMMPh2Tin>& r) {
    r.field("LMM", &LMMPh2Tin::LMM).required();
    r.field("T_bud", &LMMPh2Tin::T_bud).required();
    r.field("T_budInscene", &LMMPh2Tin::T_budInscene).required();
    r.field("Card", &LMMPh2Tin::Card).required();
    r.field("OB_Lips", &LMMPh2Tin::OB_Lips).required();
    r.field("TinIndica", &LMMPh2Tin::TinIndica).required();
}

ATELIER_REGISTER(LMMPh2Tin)

}  // namespace game

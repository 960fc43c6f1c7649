/*
 * Plays the dipping of the brush as one timed sequence and then passes the turn from the compact
 * to the face. dip takes the brush out of play and moves it through the poses T1, T2 and T3; the
 * sequence's last callback calls handBack, which returns the brush, points its hint at the face
 * and swaps the triggers.
 */
#include "levels/blush_on/ph3_tiny_script.h"

#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void Ph3TinyScript::dip(engine::GameObject& brush) {
    // All three poses are checked before the brush is touched, so an unset one leaves it in play
    // instead of stranded part-way.
    if (!engine::requireSet(*this, T1, "T1") || !engine::requireSet(*this, T2, "T2") ||
        !engine::requireSet(*this, T3, "T3"))
        return;
    // 1. Out of the player's hand.
    kit::setToolInPlay(brush, false, false);
    // The last callback runs about 4.5 s later (1 + 2 + 1 + 0.5), so it keeps a Ref and tests it
    // in case the brush is gone by then.
    engine::Ref<engine::GameObject> brushRef(&brush);
    engine::DOSequence(gameObject())
        // 2. Above the compact, in its dipping pose.
        .Append(kit::tiltTo(brush, T1.get(), 1.0f))
        .Join(kit::moveTo(brush, T1.get(), 1.0f))
        // 3. Down into the powder and back up, twice over 2 s.
        .AppendCallback([] { kit::toolSound(4, true); })
        .Append(kit::moveTo(brush, T2.get(), 1.0f).SetLoops(2, engine::LoopType::Yoyo))
        // 4, 5. Lifted to the hand-back pose.
        .AppendCallback([] { kit::toolSound(4, false); })
        .Append(kit::moveTo(brush, T3.get(), 1.0f))
        .Append(kit::tiltTo(brush, T3.get(), 0.5f))
        // 6. Back in the hand, pointing at the cheeks.
        .AppendCallback([this, brushRef] {
            if (brushRef) handBack(*brushRef);
        });
}

void Ph3TinyScript::handBack(engine::GameObject& brush) {
    kit::setToolInPlay(brush, true, true);
    kit::setToolHintImage(brush, false);
    kit::setToolHint(brush, Face_Indica.get());
    kit::setActive(Face_Indica.get(), true);
    tinLeaves();
    // The compact's trigger goes off as the face's goes on, so the loaded brush now acts on the
    // face and is not dipped again.
    kit::setOwnTrigger(gameObject(), false);
    if (Face_ob) kit::setOwnTrigger(*Face_ob, true);
}

void Ph3TinyScript::reflect(engine::Reflector<Ph3TinyScript>& r) {
    r.field("Face_ob", &Ph3TinyScript::Face_ob).required();
    r.field("Face_Indica", &Ph3TinyScript::Face_Indica).required();
    r.field("T1", &Ph3TinyScript::T1).required();
    r.field("T2", &Ph3TinyScript::T2).required();
    r.field("T3", &Ph3TinyScript::T3).required();
}

ATELIER_REGISTER(Ph3TinyScript)

}  // namespace game

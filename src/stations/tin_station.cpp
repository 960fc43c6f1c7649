/*
 * Plays the pouring of a bowl into a tin as one sequence, started by the bowl's collider. The
 * member's beforePour() can still refuse it, and its close() gets the bowl at the end. With a
 * picture to drain or a layer to grow the whole takes 5 s, one for each stage.
 */
#include "stations/tin_station.h"

#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void TinStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != acceptedTag()) return;
    if (!engine::requireSet(*this, T_bowl_pos, "T_bowl_pos") || !beforePour()) return;
    engine::GameObject& bowl = other.gameObject();
    engine::Ref<engine::GameObject> bowlRef(&bowl);
    // Switched off before the flight, so the player cannot drag the bowl away and its collider
    // cannot start a second pour.
    kit::setToolInPlay(bowl, false, false);

    engine::Sequence s = engine::DOSequence(gameObject());
    // Above the tin, then tilted.
    s.Append(kit::moveTo(bowl, T_bowl_pos.get(), 1.0f))
        .Append(kit::tiltTo(bowl, T_bowl_pos.get(), 1.0f))
        // Pour: the bowl's layer drains while the tin's grows.
        .AppendCallback([this] {
            kit::setActive(Bowl_Indica.get(), false);
            kit::setImageEnabled(Bowl_Indica.get(), false);
            if (P_Mixture) P_Mixture->play();
            kit::toolSound(pourSound(), true);
        });
    if (img_Mixture)
        s.Append(engine::DOFillAmount(*img_Mixture, 0, 1.0f).SetEase(engine::Ease::Linear));
    if (Ob_Mixture) {
        engine::TweenHandle grow = kit::scaleTo(*Ob_Mixture, 1.0f, 1.0f);
        // Joined, the growth shares the second in which the bowl drains; with nothing to drain it
        // gets a second of its own.
        if (img_Mixture)
            s.Join(grow);
        else
            s.Append(grow);
    }
    // Upright, away sideways, then the member closes.
    s.AppendCallback([this] {
         kit::toolSound(pourSound(), false);
         if (P_Mixture) P_Mixture->stop();
     })
        .Append(kit::upright(bowl, 1.0f))
        .Append(engine::DOMoveX(bowl.transform(), leaveX(), 1.0f).SetEase(engine::Ease::Linear))
        .AppendCallback([this, bowlRef] {
            if (bowlRef) close(*bowlRef);
        });
}

}  // namespace game

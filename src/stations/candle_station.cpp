/*
 * Runs the melt from the pan's arrival to the verdict. Entering the trigger starts the layer,
 * piece and bar tweens together; leaving it pauses them and turns the bar's fill into a verdict.
 * An empty verdict leaves the station open for another try, while any other verdict, or a bar that
 * fills up, goes through finish, which sets finished_ and so closes both trigger handlers.
 */
#include "stations/candle_station.h"

#include "interaction/my_drag_script.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

// Each band includes its lower bound: 0.5 is already "Perfect" and 0.75 already "Too Much". On a
// linear bar filling from empty in 10 s, "Perfect" therefore runs from 5 s to 7.5 s.
std::string CandleStation::Verdict(float f) {
    if (f < 0.25f) return {};
    if (f < 0.5f) return "Too Early";
    if (f < 0.75f) return "Perfect";
    return "Too Much";
}

void CandleStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_ || other.gameObject().tag() != kPanTag || !ready()) return;
    // A pan brought before the candle has popped up would see the arrival's
    // end show the hint again over the melting pan: the candle settles first.
    engine::DesignerTween::Complete(gameObject(), "In");
    kit::setActive(hint(), false);
    ob = &other.gameObject();
    melting_ = true;

    using engine::Ease;
    if (img_CarryonFront)
        engine::DOFillAmount(*img_CarryonFront, 0, kMeltSeconds).SetEase(Ease::Linear);
    if (img_CarryonBack)
        engine::DOFillAmount(*img_CarryonBack, 0, kMeltSeconds).SetEase(Ease::Linear);
    if (img_MeltingLayer)
        engine::DOScale(img_MeltingLayer->transform(), S_MeltingSca, kMeltSeconds)
            .SetEase(Ease::Linear);
    kit::toolSound(10, true);
    if (img_fill) {
        // The callback runs seconds later, so it checks that the station still exists and has no
        // verdict yet.
        engine::Ref<CandleStation> self(this);
        engine::DOFillAmount(*img_fill, 1, kBarSeconds).SetEase(Ease::Linear).OnComplete([self] {
            if (!self || self->finished_) return;
            kit::toolSound(10, false);
            self->finish("Too Much");
        });
    }
}

void CandleStation::OnTriggerExit2D(engine::Collider2D& other) {
    if (finished_ || other.gameObject().tag() != kPanTag || !ready()) return;
    // Pausing comes first, since a bar still running could reach full and give "Too Much" with the
    // pan already off.
    pauseMelting();
    melting_ = false;
    kit::toolSound(10, false);
    // Without a bar image the fill counts as 0, so the verdict is empty and the hint returns.
    const std::string verdict = Verdict(img_fill ? img_fill->fillAmount : 0.0f);
    if (verdict.empty()) {
        kit::setActive(hint(), true);
        return;
    }
    finish(verdict);
}

void CandleStation::Update() {
    // Recomputed every frame, but the cue is switched only when its state differs.
    const bool perfectNow =
        melting_ && !finished_ && img_fill && Verdict(img_fill->fillAmount) == "Perfect";
    if (LiftCue && LiftCue->activeSelf() != perfectNow) LiftCue->setActive(perfectNow);
}

void CandleStation::pauseMelting() {
    if (img_MeltingLayer) engine::DOPause(img_MeltingLayer->transform());
    if (img_CarryonFront) engine::DOPause(*img_CarryonFront);
    if (img_CarryonBack) engine::DOPause(*img_CarryonBack);
    if (img_fill) engine::DOPause(*img_fill);
}

void CandleStation::finish(const std::string& verdict) {
    // Set before anything moves, so a pan leaving afterwards cannot produce a second verdict.
    finished_ = true;
    melting_ = false;
    kit::setActive(LiftCue.get(), false);
    if (img_CarryonFront) img_CarryonFront->gameObject().setActive(false);
    if (img_CarryonBack) img_CarryonBack->gameObject().setActive(false);
    if (Bar) Bar->gameObject().setActive(false);
    kit::setActive(hint(), false);

    kit::setOwnTrigger(gameObject(), false);
    if (engine::Transform* parent = transform().parent())
        kit::restart(&parent->gameObject(), "Out");

    if (txt) {
        engine::DOScale(txt->transform(), 1.0f, 1.0f).SetEase(engine::Ease::Linear);
        txt->text = verdict;
    }
    kit::setActive(nextStation(), true);
    kit::restart(nextStation(), "In");
    kit::spark();
    kit::sound(4);
    sendPanBack();
}

// The pan goes back to its place, undraggable on the way; the verdict text
// empties when it arrives.
void CandleStation::sendPanBack() {
    engine::GameObject* pan = ob.get();
    if (!pan) return;
    if (auto* drag = pan->getComponent<MyDragScript>()) drag->setEnabled(false);
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(*pan, panPlace(), 1.0f))
        .AppendCallback([this] {
            if (txt) txt->text = " ";
            // The pan is looked up again because it may have gone during the 1 s move.
            if (ob)
                if (auto* drag = ob->getComponent<MyDragScript>()) drag->setEnabled(true);
        });
}

}  // namespace game

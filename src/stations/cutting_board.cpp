/*
 * Cuts fruit with a dragged knife, either slice by slice or in one go. In the multi-cut board a
 * knife entering the trigger is swapped for the board's own knife, and two chained sequences lead
 * through stroke to afterStroke, which either opens the next slice or shows the next button.
 * Slice_Counter ties these steps together: it stays on the current cut until afterStroke advances
 * it. The single-cut board has no counter; it plays its knife and lets a coroutine reveal the
 * pieces after a wait.
 */
#include "stations/cutting_board.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "stations/station_kit.h"

namespace game {

namespace {

// The slices are children of the board: a knife reaching a slice's own
// trigger area is the board's business, as for one body made of parts.
class BoardSliceRelay : public engine::Behaviour {
  public:
    explicit BoardSliceRelay(FM1Ph1MultipleCut& board) : board_(&board) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // The call bypasses the board's own trigger, so a disabled board has to be ruled out here.
        if (board_ && board_->isActiveAndEnabled()) board_->OnTriggerEnter2D(other);
    }

  private:
    engine::Ref<FM1Ph1MultipleCut> board_;
};

void hideKnifeHint(CuttingBoardLevel* level) {
    if (!level) return;
    kit::setImageEnabled(level->knifeHint(), false);
    kit::setActive(level->knifeHint(), false);
}

void sendOut(engine::ScrollRect* panel) {
    if (panel) kit::restart(&panel->gameObject(), "Out");
}

void setSliceTrigger(const engine::Ref<engine::GameObject>& slice, bool on) {
    if (slice) kit::setOwnTrigger(*slice, on);
}

engine::TweenHandle setY(engine::GameObject& object, const engine::TransformRef& height,
                         float seconds) {
    // With no height set the object keeps its current y, so the tween still takes up its time in
    // the sequence.
    const float y = height ? height->position().y : object.transform().position().y;
    return engine::DOMoveY(object.transform(), y, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

// Gives null both for an unset reference and for a behaviour that is not a CuttingBoardLevel, so
// callers test the result.
CuttingBoardLevel* asBoardLevel(const engine::Ref<engine::Behaviour>& level) {
    return dynamic_cast<CuttingBoardLevel*>(level.get());
}

// ---- FM1Ph1MultipleCut ----

void FM1Ph1MultipleCut::Start() {
    // Overwrites whatever value the reflected Slice_Counter field was given. The component check
    // below keeps a slice from getting two relays, which would report one knife entry twice.
    Slice_Counter = 0;
    for (const auto& slice : Ob_Slices)
        if (slice && !slice->getComponent<BoardSliceRelay>())
            slice->addComponent<BoardSliceRelay>(*this);
}

// The last stroke frees two slices, so n slices take n - 1 cuts. With five slices, counters 0, 1
// and 2 are below 3 and more cuts follow; at 3 the stroke frees slices 3 and 4. The cast to int
// matters for short lists: an unsigned size of 0 or 1 minus 2 would wrap to a huge number.
bool FM1Ph1MultipleCut::moreCutsFollow() const {
    return Slice_Counter < static_cast<int>(Ob_Slices.size()) - 2;
}

engine::GameObject* FM1Ph1MultipleCut::nextButton() const {
    // Banana mode takes its button from FMM1 even when B_BlushOn is set.
    const bool blushOn = B_BlushOn && !Banana;
    CuttingBoardLevel* level = asBoardLevel(blushOn ? BM : FMM1);
    return level ? level->boardNextButton() : nullptr;
}

void FM1Ph1MultipleCut::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != kKnifeTag) return;
    if (!engine::requireSet(*this, Ob_Knife, "Ob_Knife")) return;
    // The slice after the current one must exist too, because the last stroke also drops it. A
    // single slice is refused: 0 + 1 >= 1.
    if (Slice_Counter < 0 || Slice_Counter + 1 >= static_cast<int>(Ob_Slices.size())) {
        engine::log().designerError("FM1Ph1MultipleCut on " + gameObject().path() +
                                    ": Ob_Slices needs at least two slices past the cut at " +
                                    std::to_string(Slice_Counter));
        return;
    }
    // Banana mode indexes Knife_Rotation by cut, here and again in stroke, so five slices need
    // four poses.
    if (Banana && Slice_Counter >= static_cast<int>(Knife_Rotation.size())) {
        engine::log().designerError("FM1Ph1MultipleCut on " + gameObject().path() +
                                    ": Knife_Rotation has no pose for cut " +
                                    std::to_string(Slice_Counter));
        return;
    }
    // 1. The panels leave; the fruit panel only at the first cut.
    sendOut(SC.get());
    CuttingBoardLevel* faceMask = asBoardLevel(FMM1);
    hideKnifeHint(faceMask);
    if (Slice_Counter == 0 && faceMask) sendOut(faceMask->fruitPanel());

    // 2. The dragged knife hides; the cutting knife takes over.
    engine::GameObject& dragged = other.gameObject();
    // The knife is used again after the sequence's pause, so it is held as a Ref that stroke can
    // test.
    engine::Ref<engine::GameObject> knife(&dragged);
    kit::setToolInPlay(dragged, false, false);
    dragged.setActive(false);
    Ob_Knife->setActive(true);

    // 3, 4. The cutting knife at the cut position (its pose in banana mode).
    engine::Sequence s = engine::DOSequence(gameObject());
    const auto cut = static_cast<size_t>(Slice_Counter);
    if (Banana) s.Append(kit::tiltTo(*Ob_Knife, Knife_Rotation[cut].get(), 0.0f));
    // The zero-second move puts the cutting knife in place at once. The pause is then made by
    // moving the dragged knife, which is hidden, to Knife_T1_Y over 1 s.
    s.Append(kit::moveTo(*Ob_Knife, Ob_Slices[cut] ? &Ob_Slices[cut]->transform() : nullptr, 0.0f))
        // 5. A 1 s pause before the stroke.
        .Append(setY(dragged, Knife_T1_Y, 1.0f))
        .AppendCallback([this, knife] { stroke(knife); });
}

// 6. The stroke: the slice falls away; the last cut frees the last two.
void FM1Ph1MultipleCut::stroke(engine::Ref<engine::GameObject> knife) {
    if (!knife || !Ob_Knife) return;
    // afterStroke asks the same question later and gets the same answer, since Slice_Counter does
    // not change in between.
    const bool more = moreCutsFollow();
    engine::log().info(std::string(more ? "If Length " : "Else Length ") +
                       std::to_string(Ob_Slices.size()) + " Slice Counter " +
                       std::to_string(Slice_Counter));
    const auto cut = static_cast<size_t>(Slice_Counter);
    engine::Sequence s = engine::DOSequence(gameObject());
    s.Append(setY(*knife, Knife_T3_Y, 0.0f));
    kit::restart(Ob_Slices[cut].get(), "Cut");
    if (more) {
        // The slice already cut stops reacting to the knife; afterStroke switches on the trigger
        // of the next one.
        setSliceTrigger(Ob_Slices[cut], false);
    } else {
        kit::restart(Ob_Slices[cut + 1].get(), "Cut");
    }
    kit::sound(1);
    // In banana mode the knife moves to the pose's position; otherwise just its height changes.
    if (Banana)
        s.Join(kit::moveTo(*Ob_Knife, Knife_Rotation[cut].get(), 1.0f));
    else
        s.Join(setY(*Ob_Knife, Knife_T2_Y, 1.0f));
    // 7. The cutting knife goes; the dragged knife comes back to wait.
    s.AppendCallback([this, knife] {
        // A second has passed since the stroke began, so both knives are tested again before the
        // swap back.
        if (!knife || !Ob_Knife) return;
        Ob_Knife->setActive(false);
        knife->setActive(true);
        engine::DOSequence(gameObject())
            .Append(setY(*Ob_Knife, Knife_T1_Y, 0.0f))
            .Join(kit::moveTo(*knife, Knife_T_Final.get(), 1.0f))
            .AppendCallback([this, knife] { afterStroke(knife); });
    });
}

// 8. The next cut position opens, or the fruit is done.
void FM1Ph1MultipleCut::afterStroke(engine::Ref<engine::GameObject> knife) {
    if (moreCutsFollow()) {
        if (CuttingBoardLevel* faceMask = asBoardLevel(FMM1)) {
            kit::setImageEnabled(faceMask->knifeHint(), true);
            kit::setActive(faceMask->knifeHint(), true);
        }
        // The counter moves on before the trigger opens, so the next knife entry already works on
        // the new slice. Only then is the dragged knife put back in play; after the last cut this
        // branch is skipped and it stays out of play.
        ++Slice_Counter;
        setSliceTrigger(Ob_Slices[static_cast<size_t>(Slice_Counter)], true);
        if (knife) kit::setToolInPlay(*knife, true, true);
        return;
    }
    kit::setActive(nextButton(), true);
    kit::sound(4);
    kit::spark();
}

// Ob_Slices and Knife_Rotation are not marked required, so their sizes are checked when a cut
// begins.
void FM1Ph1MultipleCut::reflect(engine::Reflector<FM1Ph1MultipleCut>& r) {
    r.field("BM", &FM1Ph1MultipleCut::BM);
    r.field("FMM1", &FM1Ph1MultipleCut::FMM1).required();
    r.field("Knife_T1_Y", &FM1Ph1MultipleCut::Knife_T1_Y).required();
    r.field("Knife_T2_Y", &FM1Ph1MultipleCut::Knife_T2_Y).required();
    r.field("Knife_T3_Y", &FM1Ph1MultipleCut::Knife_T3_Y).required();
    r.field("Ob_Slices", &FM1Ph1MultipleCut::Ob_Slices);
    r.field("Ob_Knife", &FM1Ph1MultipleCut::Ob_Knife).required();
    r.field("Slice_Counter", &FM1Ph1MultipleCut::Slice_Counter);
    r.field("Knife_T_Final", &FM1Ph1MultipleCut::Knife_T_Final).required();
    r.field("Banana", &FM1Ph1MultipleCut::Banana);
    r.field("B_BlushOn", &FM1Ph1MultipleCut::B_BlushOn);
    r.field("Knife_Rotation", &FM1Ph1MultipleCut::Knife_Rotation);
    r.field("SC", &FM1Ph1MultipleCut::SC);
}

ATELIER_REGISTER(FM1Ph1MultipleCut)

// ---- FM1Ph1SingleCut ----

void FM1Ph1SingleCut::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != kKnifeTag) return;
    // 1. The panel leaves and the knife hint goes.
    sendOut(SC.get());
    hideKnifeHint(asBoardLevel(FMM1));
    // 2. The cutting knife plays the cut.
    other.gameObject().setActive(false);
    // The dragged knife is hidden even when no cutting knife is set; the cut then goes on without
    // its animation.
    if (knife) {
        knife->setActive(true);
        engine::DesignerTween::RestartAll(*knife);
    }
    // 3. The pieces fall apart after 1 s.
    StartCoroutine(CutDelay());
}

// The cut sound plays at once, while the button, the spark and the pieces wait for the 1 s to
// pass.
engine::Task FM1Ph1SingleCut::CutDelay() {
    kit::sound(1);
    co_await engine::WaitForSeconds(1.0);
    // Blush_B decides which level's next button opens, and sound 4 belongs to that branch alone.
    // If the chosen reference is not a board level, no button opens but the pieces still appear.
    if (Blush_B) {
        kit::sound(4);
        if (CuttingBoardLevel* level = asBoardLevel(BM))
            kit::setActive(level->boardNextButton(), true);
    } else if (CuttingBoardLevel* level = asBoardLevel(FMM1)) {
        kit::setActive(level->boardNextButton(), true);
    }
    kit::spark();
    // Only the image is switched off, not the object, so the object itself stays active while its
    // pieces appear.
    if (auto* whole = gameObject().getComponent<engine::Image>()) whole->setEnabled(false);
    for (const auto& piece : AfterCut) {
        if (!piece) continue;
        piece->setActive(true);
        kit::restart(piece.get(), "Cut");
    }
}

// BM is not marked required, although the Blush_B branch takes its button from it.
void FM1Ph1SingleCut::reflect(engine::Reflector<FM1Ph1SingleCut>& r) {
    r.field("Blush_B", &FM1Ph1SingleCut::Blush_B);
    r.field("BM", &FM1Ph1SingleCut::BM);
    r.field("FMM1", &FM1Ph1SingleCut::FMM1).required();
    r.field("AfterCut", &FM1Ph1SingleCut::AfterCut);
    r.field("knife", &FM1Ph1SingleCut::knife).required();
    r.field("SC", &FM1Ph1SingleCut::SC);
}

ATELIER_REGISTER(FM1Ph1SingleCut)

}  // namespace game

/*
 * Plays the face care as a chain of stations in which finishing one step unlocks the next. The
 * soap bar opens the face, which is then lathered, rinsed and dried; drying opens the first of
 * four cream spots, and the last spot brings the hands that massage the mask in. The face keeps
 * its progress as alpha values that each rub moves by a small step, and reaching 0 or 1 ends the
 * step. The manager holds the tools and the cream counter they share, and its timer leads to the
 * final rinse.
 */
#include "levels/makeover/makeover_face_care.h"

#include "interaction/my_drag_script.h"
#include "levels/makeover/complete_make_over_manager.h"
#include "platform/core/engine.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
using Step = FaceCareStation::Step;

// This and kCreamSound are both 9 but index different lists: this one goes to kit::toolSound, the
// other to kit::sound.
constexpr int kHandsSound = 9;    // tool list, started by the hands themselves
constexpr int kCreamSound = 9;    // single sounds
constexpr int kSuccessSound = 4;  // single sounds
// Set by the last cream spot for the massage; massage() scales the customer back to 1 when it
// ends.
constexpr float kZoomIn = 1.2f;
}  // namespace

// ------------------------------------------------------------------ soap bar

const FaceCareStation::TagTable& CMOMPh1Soap::tags() const {
    // None marks a tool this station does not respond to, so only the sponge's step is handled
    // here. The static table is built once and shared, which keeps the returned reference valid.
    static const TagTable table{Step::Soaping, Step::None, Step::None, Step::None, Step::None};
    return table;
}

// Each call adds 0.05, so the sponge is soaped after about twenty calls.
void CMOMPh1Soap::rub(Step, engine::GameObject& sponge) {
    F_stay += kSoapStep;
    if (F_stay < 1.0f) return;
    kit::toolSound(rubbingSound(Step::Soaping), false);
    kit::spark();
    // The old hint must be hidden before the swap, because afterwards the drag script no longer
    // refers to it. From then on the sponge carries the face's hint.
    if (auto* drag = sponge.getComponent<MyDragScript>()) {
        kit::setImageEnabled(drag->IndicatorImg.get(), false);
        kit::setActive(drag->IndicatorImg.get(), false);
        drag->IndicatorImg = Face_Indica;
    }
    kit::setActive(Face_Indica.get(), true);
    // F_stay is never reset, so with this trigger left on each further rub would run the
    // completion again. Opening the face's trigger moves the work there.
    kit::setOwnTrigger(gameObject(), false);
    if (Face_ob) kit::setOwnTrigger(*Face_ob, true);
    // The hint comes back once the sponge has been lifted off the soap.
    engine::DOSequence(*this).AppendInterval(1.0f).AppendCallback(
        [this] { kit::setActive(Face_Indica.get(), true); });
}

void CMOMPh1Soap::reflect(engine::Reflector<CMOMPh1Soap>& r) {
    r.field("Face_ob", &CMOMPh1Soap::Face_ob).required();
    r.field("Face_Indica", &CMOMPh1Soap::Face_Indica);
    r.field("CMOM", &CMOMPh1Soap::CMOM);
}

ATELIER_REGISTER(CMOMPh1Soap)

// ------------------------------------------------------------------ face

const FaceCareStation::TagTable& CMOPh1Face::tags() const {
    // The fourth slot is None because creaming belongs to the cream spots, which fill that same
    // slot in their own table.
    static const TagTable table{Step::Soaping, Step::Rinsing, Step::Drying, Step::None,
                                Step::Massaging};
    return table;
}

FaceCareStation::Eyes CMOPh1Face::eyes() const {
    if (!CMOM) return {nullptr, nullptr, nullptr};
    return {CMOM->Ob_Eye.get(), CMOM->Ob_EyeOpen.get(), CMOM->Ob_EyeClose.get()};
}

void CMOPh1Face::rub(Step step, engine::GameObject& tool) {
    // The step methods below use CMOM without testing it and rely on this check.
    if (!engine::requireSet(*this, CMOM, "CMOM")) return;
    switch (step) {
        case Step::Soaping:
            lather(tool);
            break;
        case Step::Rinsing:
            // Comes before the rinse calls because their finishing stroke opens the eyes again.
            setEyesClosed(eyes(), true);
            kit::setActive(Ob_indica.get(), false);
            // 0 is the first rinse, of bubbles and dirt; 1 is the second, of the mask.
            if (Shower_index == 1)
                rinseMask(tool);
            else if (Shower_index == 0)
                rinse(tool);
            break;
        case Step::Drying:
            dry(tool);
            break;
        case Step::Massaging:
            massage();
            break;
        default:
            break;
    }
}

void CMOPh1Face::leave(Step step, engine::GameObject&) {
    // Lifting the sponge at 0.4 brings the hint back; once the lather has reached 1 the hint stays
    // off.
    if (step == Step::Soaping) kit::setActive(Ob_indica.get(), bubbles_Aplha < 1.0f);
    // The next rinsing stroke starts the water again.
    if (step == Step::Rinsing && P_shower) P_shower->stop();
}

// At 0.005 a call, full lather takes about 200 calls. The sponge is then retired and the shower
// comes in.
void CMOPh1Face::lather(engine::GameObject& sponge) {
    bubbles_Aplha += Durationspeed;
    fadeTo(img_bubbles.get(), bubbles_Aplha);
    kit::setActive(Ob_indica.get(), false);
    if (bubbles_Aplha < 1.0f) return;
    kit::toolSound(rubbingSound(Step::Soaping), false);
    kit::sound(kSuccessSound);
    kit::spark();
    retireTool(sponge);
    kit::restart(CMOM->Ob_Shower.get(), "In");
}

// Drops fade in as bubbles and dirt fade out by the same amount. After 100 calls from full lather,
// all three stand near 0.5. Only the drops decide when the rinse is over.
void CMOPh1Face::rinse(engine::GameObject& shower) {
    Drop_Alpha += Durationspeed;
    fadeAll(img_drops, Drop_Alpha);
    bubbles_Aplha -= Durationspeed;
    fadeTo(img_bubbles.get(), bubbles_Aplha);
    fadeTo(img_dirt.get(), bubbles_Aplha);
    if (P_shower) P_shower->play();
    if (Drop_Alpha < 1.0f) return;
    kit::toolSound(rubbingSound(Step::Rinsing), false);
    setEyesClosed(eyes(), false);
    // Sends every later rinsing stroke to rinseMask.
    Shower_index = 1;
    kit::sound(kSuccessSound);
    kit::spark();
    if (P_shower) P_shower->stop();
    kit::restart(CMOM->Ob_Soap.get(), "Out");
    kit::restart(CMOM->Ob_Sponge.get(), "Out");
    retireTool(shower);
    kit::setActive(Ob_indica.get(), true);
    kit::restart(CMOM->Ob_Towel.get(), "In");
    // The mask tool arrives together with the towel, but dry() is what enables its drag script.
    kit::restart(CMOM->Ob_Mask.get(), "In");
}

// Counts down from the value of about 1 that massage() left in AlphaMask, again in about 200
// calls. alphaPimple stays at 0, so the pimples are already cleared on the first stroke, under the
// mask.
void CMOPh1Face::rinseMask(engine::GameObject& shower) {
    AlphaMask -= Durationspeed;
    fadeTo(img_Mask.get(), AlphaMask);
    if (P_shower) P_shower->play();
    fadeAll(img_Pimple, alphaPimple);
    if (AlphaMask > 0.0f) return;
    kit::toolSound(rubbingSound(Step::Rinsing), false);
    setEyesClosed(eyes(), false);
    kit::sound(kSuccessSound);
    if (P_shower) P_shower->stop();
    kit::spark();
    retireTool(shower);
    kit::setActive(CMOM->btn_nxt.get(), true);
}

// Runs the drops from about 1 back to 0, then unlocks creaming: the first spot needs both its
// script and its trigger on, and the mask tool has to become draggable.
void CMOPh1Face::dry(engine::GameObject& towel) {
    kit::setActive(Ob_indica.get(), false);
    Drop_Alpha -= Durationspeed;
    fadeAll(img_drops, Drop_Alpha);
    if (Drop_Alpha > 0.0f) return;
    kit::toolSound(rubbingSound(Step::Drying), false);
    if (!CMOM->Ob_Cream.empty() && CMOM->Ob_Cream[0]) {
        engine::GameObject& spot = *CMOM->Ob_Cream[0];
        if (auto* cream = spot.getComponent<CMOPh1CreamCol>()) cream->setEnabled(true);
        kit::setOwnTrigger(spot, true);
    }
    if (CMOM->Ob_Mask)
        if (auto* drag = CMOM->Ob_Mask->getComponent<MyDragScript>()) drag->setEnabled(true);
    kit::spark();
    retireTool(towel);
}

// Cross-fades cream into mask at 0.001 a call, so it takes about 1000 calls; after 300, cream is
// near 0.7 and mask near 0.3.
void CMOPh1Face::massage() {
    setEyesClosed(eyes(), true);
    kit::setActive(Ob_indica.get(), false);
    AlphaCreame -= DurationHandspeed;
    fadeAll(img_Cream, AlphaCreame);
    AlphaMask += DurationHandspeed;
    fadeTo(img_Mask.get(), AlphaMask);
    if (AlphaMask < 1.0f) return;
    kit::toolSound(kHandsSound, false);
    setEyesClosed(eyes(), false);
    if (CMOM->Character) kit::scaleTo(*CMOM->Character, 1.0f, 1.0f);
    kit::setActive(CMOM->HandDrag.get(), false);
    kit::setActive(CMOM->HandTool.get(), false);
    kit::spark();
    // Comes last, once the hands are hidden and the view is back to normal size, because it starts
    // the timer.
    CMOM->WatchFun();
}

void CMOPh1Face::reflect(engine::Reflector<CMOPh1Face>& r) {
    using F = CMOPh1Face;
    r.field("img_bubbles", &F::img_bubbles).required();
    r.field("img_drops", &F::img_drops);
    r.field("img_dirt", &F::img_dirt).required();
    r.field("P_shower", &F::P_shower);
    r.field("Ob_indica", &F::Ob_indica);
    r.field("img_Cream", &F::img_Cream);
    r.field("img_Mask", &F::img_Mask).required();
    r.field("img_Pimple", &F::img_Pimple);
    r.field("CMOM", &F::CMOM).required();
}

ATELIER_REGISTER(CMOPh1Face)

// ------------------------------------------------------------------ cream spot

const FaceCareStation::TagTable& CMOPh1CreamCol::tags() const {
    static const TagTable table{Step::None, Step::None, Step::None, Step::Creaming, Step::None};
    return table;
}

void CMOPh1CreamCol::Start() {
    // The spot's first child must be its hint; arrive() hides the same child.
    if (engine::Transform* hint = transform().child(0)) hint->gameObject().setActive(true);
}

// Counts one spot as creamed, then opens the next spot or, after the last, brings the hands.
void CMOPh1CreamCol::arrive(Step, engine::GameObject& tube) {
    if (!engine::requireSet(*this, CMOM, "CMOM")) return;
    kit::sound(kCreamSound);
    // Keeps the same spot from being counted twice.
    kit::setOwnTrigger(gameObject(), false);
    kit::setImageEnabled(&gameObject(), true);
    if (engine::Transform* hint = transform().child(0)) hint->gameObject().setActive(false);
    // After the increment the count is also the index of the next spot: the first arrival makes it
    // 1 and opens Ob_Cream[1], while the fourth makes it 4, equal to kSpots, and ends the chain.
    CMOM->CreameCounter += 1;
    if (CMOM->CreameCounter == kSpots) {
        kit::setToolInPlay(tube, false, false);
        kit::restart(&tube, "Out");
        if (Ob_Character) kit::scaleTo(*Ob_Character, kZoomIn, 1.0f);
        kit::setActive(Ob_hands.get(), true);
        kit::setActive(Ob_Hands_Drag.get(), true);
        return;
    }
    const int next = CMOM->CreameCounter;
    // Catches a designer list with fewer than four spots or an empty entry, and logs the index
    // that could not be opened.
    if (next < 0 || next >= static_cast<int>(CMOM->Ob_Cream.size()) || !CMOM->Ob_Cream[next]) {
        engine::log().designerError("CMOPh1CreamCol on " + gameObject().path() +
                                    ": Ob_Cream has no spot " + std::to_string(next));
        return;
    }
    engine::GameObject& spot = *CMOM->Ob_Cream[static_cast<size_t>(next)];
    if (auto* cream = spot.getComponent<CMOPh1CreamCol>()) cream->setEnabled(true);
    kit::setOwnTrigger(spot, true);
}

void CMOPh1CreamCol::reflect(engine::Reflector<CMOPh1CreamCol>& r) {
    r.field("CMOM", &CMOPh1CreamCol::CMOM).required();
    r.field("Ob_Hands_Drag", &CMOPh1CreamCol::Ob_Hands_Drag).required();
    r.field("Ob_hands", &CMOPh1CreamCol::Ob_hands).required();
    r.field("Ob_Character", &CMOPh1CreamCol::Ob_Character).required();
}

ATELIER_REGISTER(CMOPh1CreamCol)

}  // namespace game

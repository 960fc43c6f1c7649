/*
 * Plays the brush's dip into the mask tin as one tween sequence, then opens the face for painting.
 * dip() takes the brush from the player and moves it through the poses T1, T2 and T3; its last
 * callback calls handBack(), which returns the brush, enables the scratch card and sends the tin
 * away. Dragging stays off in between, so the player and the tweens do not both move the brush.
 */
#include "levels/face_mask_one/face_mask1_brush_tin.h"

#include "interaction/my_drag_script.h"
#include "levels/face_mask_one/face_mask1_manager.h"
#include "platform/data/required.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

// All three poses are tested before anything changes, so a missing one leaves the tin's trigger
// and the brush's drag untouched.
void FMM1Ph4Tin::dip(engine::GameObject& brush) {
    if (!engine::requireSet(*this, T1, "T1") || !engine::requireSet(*this, T2, "T2") ||
        !engine::requireSet(*this, T3, "T3"))
        return;
    // The tin takes one brush; the brush leaves the hand.
    kit::setOwnTrigger(gameObject(), false);
    kit::setToolHintImage(brush, false);
    if (auto* drag = brush.getComponent<MyDragScript>()) drag->setEnabled(false);

    // The last callback runs about four seconds later (1 to T1, 2 for down and up, 1 to T3), so
    // the brush is held by a Ref and tested again there.
    engine::Ref<engine::GameObject> brushRef(&brush);
    engine::DOSequence(gameObject())
        // Above the tin, turned to the dip pose.
        .Append(kit::moveTo(brush, T1.get(), 1.0f))
        .Join(kit::tiltTo(brush, T1.get(), 1.0f))
        // Down into the mask and back up, with the dipping sound.
        .AppendCallback([] { kit::toolSound(4, true); })
        .Append(kit::moveTo(brush, T2.get(), 1.0f).SetLoops(2, engine::LoopType::Yoyo))
        .AppendCallback([] { kit::toolSound(4, false); })
        // Out to the hand-back pose.
        .Append(kit::tiltTo(brush, T3.get(), 1.0f))
        .Join(kit::moveTo(brush, T3.get(), 1.0f))
        .AppendCallback([this, brushRef] {
            if (brushRef) handBack(*brushRef);
        });
}

void FMM1Ph4Tin::handBack(engine::GameObject& brush) {
    if (auto* drag = brush.getComponent<MyDragScript>()) drag->setEnabled(true);
    kit::setToolHint(brush, Face_Indica.get());
    if (FMM1 && FMM1->Header_txt) FMM1->Header_txt->text = "Apply Brush on Face";
    kit::sound(4);
    kit::spark();
    if (Card) Card->setEnabled(true);
    // "Out" is played on the parent, so the whole tin group leaves and not just this object.
    if (engine::Transform* tin = transform().parent())
        engine::DesignerTween::Play(tin->gameObject(), "Out");
    kit::setActive(Face_layer_ob.get(), true);
    StartCoroutine(ShowFaceHint());
}

engine::Task FMM1Ph4Tin::ShowFaceHint() {
    co_await engine::WaitForSeconds(kFaceHintDelay);
    kit::setActive(Face_Indica.get(), true);
}

void FMM1Ph4Tin::reflect(engine::Reflector<FMM1Ph4Tin>& r) {
    r.field("FMM1", &FMM1Ph4Tin::FMM1).required();
    r.field("Face_layer_ob", &FMM1Ph4Tin::Face_layer_ob).required();
    r.field("Card", &FMM1Ph4Tin::Card).required();
    r.field("Face_Indica", &FMM1Ph4Tin::Face_Indica).required();
    r.field("T1", &FMM1Ph4Tin::T1).required();
    r.field("T2", &FMM1Ph4Tin::T2).required();
    r.field("T3", &FMM1Ph4Tin::T3).required();
}

ATELIER_REGISTER(FMM1Ph4Tin)

}  // namespace game

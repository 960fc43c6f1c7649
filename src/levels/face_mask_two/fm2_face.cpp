/*
 * Runs the sheet mask on the face as a chain of three steps, each enabling the next. The trigger
 * shows the mask button, FaceMaskOnClick() swaps it for the fold button, and
 * FoldedFaceMaskOnClick() removes the fold and shows the level's next button. The order is kept by
 * which button is active, not by a stored state.
 */
#include "levels/face_mask_two/fm2_face.h"

#include "levels/face_mask_two/face_mask2_manager.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "stations/station_kit.h"

namespace game {

namespace {

// An unset button is skipped.
void showButton(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().setActive(on);
}

}  // namespace

void FM2Ph2Face::OnTriggerEnter2D(engine::Collider2D& other) {
    // Colliders with another tag leave the face unchanged.
    if (other.gameObject().tag() != toolTag()) return;
    kit::setActive(Indi_btn_Face_mask.get(), true);
    kit::setActive(Mask_Indica.get(), false);
    kit::setImageEnabled(Mask_Indica.get(), false);
    kit::sound(4);
    kit::spark();
    showButton(btn_Face_mask, true);
    // The dropped tool disappears because the mask button activated above now stands for it on the
    // face.
    other.gameObject().setActive(false);
    kit::restart(Ob_tray.get(), "Out");
    // The mask has been laid on by this point, so an unset `F2M` or text costs only the new
    // instruction.
    if (engine::requireSet(*this, F2M, "F2M") && F2M->Instruction_txt)
        F2M->Instruction_txt->text = kPeelInstruction;
}

void FM2Ph2Face::FaceMaskOnClick() {
    kit::setActive(Indi_btn_Face_mask.get(), false);
    showButton(btn_Face_mask, false);
    showButton(btn_Face_Floded_mask, true);
    kit::setActive(Indi_btn_Face_Floded_mask.get(), true);
    kit::sound(4);
    kit::spark();
}

void FM2Ph2Face::FoldedFaceMaskOnClick() {
    // Only the instruction and the next button depend on the level script; the fold, pimples and
    // hairs are removed either way.
    if (engine::requireSet(*this, F2M, "F2M")) {
        kit::setActive(F2M->Instruction_Ob.get(), false);
        kit::setActive(F2M->Ph2Nxtbtn.get(), true);
    }
    kit::setActive(Indi_btn_Face_Floded_mask.get(), false);
    kit::setActive(Ob_Pimples.get(), false);
    kit::setActive(Ob_Hairs.get(), false);
    showButton(btn_Face_Floded_mask, false);
    kit::sound(4);
    kit::completionBurst();
}

void FM2Ph2Face::reflect(engine::Reflector<FM2Ph2Face>& r) {
    using F = FM2Ph2Face;
    r.field("Mask_Indica", &F::Mask_Indica);
    r.field("F2M", &F::F2M).required();
    r.field("Ob_tray", &F::Ob_tray);
    r.field("btn_Face_mask", &F::btn_Face_mask).required();
    r.field("btn_Face_Floded_mask", &F::btn_Face_Floded_mask).required();
    r.field("Indi_btn_Face_mask", &F::Indi_btn_Face_mask);
    r.field("Indi_btn_Face_Floded_mask", &F::Indi_btn_Face_Floded_mask);
    r.field("Ob_Pimples", &F::Ob_Pimples);
    r.field("Ob_Hairs", &F::Ob_Hairs);
    r.operation("FaceMaskOnClick", &F::FaceMaskOnClick);
    r.operation("FoldedFaceMaskOnClick", &F::FoldedFaceMaskOnClick);
}

ATELIER_REGISTER(FM2Ph2Face)

}  // namespace game

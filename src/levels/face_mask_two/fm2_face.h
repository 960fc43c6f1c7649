#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/ui/button.h"
#include "stations/face_targets.h"

namespace game {

class FaceMask2Manager;

// The customer's face in the second phase. The sheet mask dropped on it is
// laid on; tapping the mask peels it down into a fold, tapping the fold
// takes it off, and the pimples and hairs go with it.
class FM2Ph2Face : public FaceTarget {
  public:
    static constexpr const char* kPeelInstruction = "Pill The Face Mask";

    engine::Ref<engine::GameObject> Mask_Indica;
    engine::Ref<FaceMask2Manager> F2M;
    engine::Ref<engine::GameObject> Ob_tray;
    engine::Ref<engine::Button> btn_Face_mask;
    engine::Ref<engine::Button> btn_Face_Floded_mask;
    engine::Ref<engine::GameObject> Indi_btn_Face_mask;
    engine::Ref<engine::GameObject> Indi_btn_Face_Floded_mask;
    engine::Ref<engine::GameObject> Ob_Pimples;
    engine::Ref<engine::GameObject> Ob_Hairs;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void FaceMaskOnClick();
    void FoldedFaceMaskOnClick();

    static void reflect(engine::Reflector<FM2Ph2Face>& r);

  protected:
    // The mask is laid on, not rubbed: no rubbing sound to stop.
    void toolOff() override {}
};

}  // namespace game

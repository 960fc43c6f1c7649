#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "levels/face_mask_two/fm2_juicer.h"
#include "levels/level_base.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The face mask two level's script: the player picks a fruit, which dresses
// the juicer's mask, the mask of the second phase, the folded mask and the
// juice particles; the juicer (the intake and the run button) turns the
// fruit into a sheet mask and the face takes it. Its phases and choice looks
// are the level base's (`Phasees`, `Sp_Select`, `Sp_Deselect`).
class FaceMask2Manager : public LevelBase {
  public:
    int Fruits_index = 0;
    engine::Ref<Machinebtn> MB;
    std::vector<btn_SC> btn_S;
    engine::Ref<engine::GameObject> btn_S_indica;
    std::vector<engine::Ref<engine::Image>> img_fruits;
    std::vector<engine::Ref<engine::Image>> img_fruits_InMachine;
    engine::Ref<engine::Image> img_FaceMask;
    std::vector<engine::Sprite> Sp_FaceMask;
    engine::Ref<engine::GameObject> Ob_Fruits_Indica;
    engine::Ref<engine::ParticleSystem> Fruits_Particles;
    std::vector<glm::vec4> C_FruitsParticles;
    engine::Ref<engine::GameObject> Ph1Nxtbtn;
    engine::Ref<engine::Image> Img_FaceMask2;
    engine::Ref<engine::Image> img_Mask;
    std::vector<engine::Sprite> Sp_mask;  // kept for the designers; nothing reads it
    engine::Ref<engine::Image> img_FoldedMask;
    std::vector<engine::Sprite> Sp_FoldedMask;
    engine::Ref<engine::GameObject> Ph2Nxtbtn;
    engine::Ref<engine::Text> Instruction_txt;
    engine::Ref<engine::GameObject> Instruction_Ob;

    void Start() override;

    // Chooses fruit `i`; the choice can change until the fruit is in the machine.
    void SelectionFruits(int i);

    // The chosen fruit's picture inside the machine (the first one, with one
    // designer error, when the designer left it out).
    engine::Image* fruitInMachine() const;

    static void reflect(engine::Reflector<FaceMask2Manager>& r);

  private:
    void dressMasks(int i);
    void bringFruit(int i);
};

}  // namespace game

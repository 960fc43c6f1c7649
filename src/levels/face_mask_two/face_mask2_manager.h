#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stations/juicer_machine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The face mask two level's script: the player picks a fruit, which dresses
// the juicer's mask, the mask of the second phase, the folded mask and the
// juice particles; the juicer (the intake and the run button) turns the
// fruit into a sheet mask and the face takes it. Its phases and choice looks
// are the level base's (`Phasees`, `Sp_Select`, `Sp_Deselect`); what the
// juicer reads comes from JuicerHost.
class FaceMask2Manager : public JuicerHost {
  public:
    std::vector<btn_SC> btn_S;
    engine::Ref<engine::GameObject> btn_S_indica;
    std::vector<engine::Ref<engine::Image>> img_fruits;
    std::vector<engine::Sprite> Sp_FaceMask;
    engine::Ref<engine::ParticleSystem> Fruits_Particles;
    std::vector<glm::vec4> C_FruitsParticles;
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

    static void reflect(engine::Reflector<FaceMask2Manager>& r);

  private:
    void dressMasks(int i);
    void bringFruit(int i);
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "stations/bowl_station.h"

namespace game {

class FaceMask1Manager;

// Face mask one's bowl: the fruit juice from the jug, then the ingredient
// panel; then the one ingredient the player chose (glycerin dropper, medical
// syrup or honey), then the spoon and the mixture.
class FMM1Ph3BowlColli : public BowlStation {
  public:
    engine::Ref<FaceMask1Manager> FMM1;
    // Juice.
    engine::TransformRef Juice_pos;
    engine::Ref<engine::Image> JuiceUpperLayer;
    engine::Ref<engine::Image> JuiceLowerLayer;
    engine::Ref<engine::Image> Juice_Layer;
    engine::Ref<engine::ParticleSystem> Juice_Particles;
    engine::Ref<engine::GameObject> Bowl_JuiceBowlLayer;
    // Syrup.
    engine::TransformRef MedicalSyrup_Pos;
    engine::Ref<engine::Image> Medical_syrup_Undroping;
    engine::Ref<engine::Image> Medical_syrup_droping;
    engine::Ref<engine::GameObject> Medical_syrup_Layer;
    engine::Ref<engine::ParticleSystem> P_Medical_syrup;
    // Dropper.
    engine::TransformRef T_Glycerin;
    engine::TransformRef T_GlycerinDrop;
    engine::Ref<engine::Image> img_glycerin;
    // Honey.
    engine::TransformRef Pos_Honey_stick;
    engine::TransformRef StickStart_Pos;
    engine::TransformRef StickStart_Pos_1;
    engine::Ref<engine::Image> Honey_Layer;
    // Hand-over.
    engine::Ref<engine::GameObject> Spoon;
    engine::Ref<engine::GameObject> Ob_Spoon_Indica;
    engine::Ref<engine::GameObject> Ob_Mixture;

    static void reflect(engine::Reflector<FMM1Ph3BowlColli>& r);

  protected:
    std::vector<Row> rows() override;

  private:
    void juiceIn();
    void ingredientIn();
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "stations/bowl_station.h"

namespace game {

class BlushOnManager;

// The blush-on level's bowl: the fruit juice, the coconut cream, the
// medical syrup and the powder, then the spoon; a spoon dropped on the bowl
// itself is taken at once.
class BowlScript : public BowlStation {
  public:
    engine::Ref<BlushOnManager> BM;
    engine::TransformRef Juice_pos;
    engine::Ref<engine::Image> JuiceUpperLayer;
    engine::Ref<engine::Image> JuiceLowerLayer;
    engine::Ref<engine::Image> Juice_Layer;
    engine::Ref<engine::ParticleSystem> Juice_Particles;
    engine::Ref<engine::GameObject> Bowl_JuiceBowlLayer;
    engine::Ref<engine::GameObject> Coconut_Cream_layer;
    engine::Ref<engine::GameObject> Coconut_Cream_InBowl;
    engine::TransformRef MedicalSyrup_Pos;
    engine::Ref<engine::Image> Medical_syrup_Undroping;
    engine::Ref<engine::Image> Medical_syrup_droping;
    engine::Ref<engine::GameObject> Medical_syrup_Layer;
    engine::Ref<engine::ParticleSystem> P_Medical_syrup;
    engine::TransformRef Powder_Pos;
    engine::Ref<engine::Image> img_Powder_layer;
    engine::Ref<engine::Image> img_powder_layerInbowl;
    engine::Ref<engine::ParticleSystem> P_Powder;
    engine::TransformRef Bowl_Pos;
    engine::Ref<engine::GameObject> Spoon_ob;
    engine::Ref<engine::GameObject> Spoon_ob_Indica;
    engine::Ref<engine::Image> img_Indic;

    static void reflect(engine::Reflector<BowlScript>& r);

  protected:
    std::vector<Row> rows() override;
    // The bowl's own hint goes by its image, whatever arrives.
    void hideHint(engine::GameObject& hint) override;

  private:
    void nextIngredient(engine::GameObject* next, int barEntry);
    void showSpoon();
};

}  // namespace game

/*
 * Binds the general bowl station to this level: the public references hold the scene objects it
 * works with, reflect exposes them by name, and the rows override gives the base class its list of
 * Row entries.
 */
#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "stations/bowl_station.h"

namespace game {

// A forward declaration is enough while the manager is held through a Ref; code that reaches into
// LMM must include the manager's own header.
class LipstickMakingManager;

// The lipstick level's bowl: the pan, the glycerin dropper and the honey
// dipper, then the spoon.
class LMPh1Bowl : public BowlStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;
    engine::TransformRef Pan_Pos;
    engine::Ref<engine::Image> img_LayerPan;
    engine::Ref<engine::Image> img_LayerBowl;
    engine::Ref<engine::ParticleSystem> P_Pan;
    engine::TransformRef Glycerin_Pos;
    engine::TransformRef T_Glycerin_Pos;
    engine::Ref<engine::Image> img_Glycerin;
    engine::TransformRef Pos_Honey_stick;
    engine::Ref<engine::Image> Honey_Layer;
    engine::TransformRef StickStart_Pos;
    engine::TransformRef StickStart_Pos_1;
    engine::Ref<engine::GameObject> Ob_Spoon;
    engine::Ref<engine::GameObject> OB_Spoon_Indica;

    static void reflect(engine::Reflector<LMPh1Bowl>& r);

  protected:
    std::vector<Row> rows() override;
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "stations/bowl_station.h"

namespace game {

class EysShadeMaking;

// The eye-shadow level's bowl, holding the grated powder: the glycerin
// dropper, the honey dipper and the glitter shaker in turn, then the bowl
// moves to its stirring place and the spoon comes.
class ESMPh1Bowl : public BowlStation {
  public:
    static constexpr float kToStirringSeconds = 1.0f;

    engine::Ref<EysShadeMaking> ESM;
    engine::TransformRef Glycerin_Pos;
    engine::TransformRef T_Glycerin_Pos;
    engine::Ref<engine::GameObject> img_Glycerin;
    engine::TransformRef Pos_Honey_stick;
    engine::TransformRef StickStart_Pos;
    engine::TransformRef StickStart_Pos_1;
    engine::Ref<engine::GameObject> Honey_Layer;
    engine::TransformRef Pos_Glitter;
    engine::Ref<engine::Image> img_Glitter_Layer;
    engine::Ref<engine::ParticleSystem> Glitter_Particles;
    engine::TransformRef Pos_bowl;
    engine::Ref<engine::GameObject> Ob_Spoon;
    engine::Ref<engine::GameObject> Ob_Spoon_indica;

    static void reflect(engine::Reflector<ESMPh1Bowl>& r);

  protected:
    std::vector<Row> rows() override;
    // The hints of this bowl's ingredients go for good: hidden, their image off.
    void hideHint(engine::GameObject& hint) override;

  private:
    // After one ingredient: the next one comes in and its bar entry is ticked.
    void bringNext(engine::GameObject* next, int barEntry);
    void toStirring();
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/applicator_station.h"

namespace game {

// The filled compact in the applying phase: the cotton bud is brought over
// it, rubbed across the shadow with the applying sound, comes out with a
// coloured tip and goes back to the player, its hint now on the left eye,
// which opens for painting.
class ESMPh2TinySc : public ApplicatorStation {
  public:
    engine::Ref<engine::GameObject> Eye_ob;
    engine::Ref<engine::GameObject> Eye_Indica;
    engine::TransformRef T_Tin1;
    engine::TransformRef T_Tin3;
    engine::TransformRef T_Tin2;

    static void reflect(engine::Reflector<ESMPh2TinySc>& r);

  protected:
    void dip(engine::GameObject& bud) override;

  private:
    void handBack(engine::GameObject& bud);
};

}  // namespace game

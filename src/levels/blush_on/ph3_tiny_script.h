#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/applicator_station.h"

namespace game {

// The blush-on compact in the blush phase: whatever reaches it first is
// dipped in, loaded and handed back, and the cheeks open for brushing.
class Ph3TinyScript : public ApplicatorStation {
  public:
    engine::Ref<engine::GameObject> Face_ob;
    engine::Ref<engine::GameObject> Face_Indica;
    engine::TransformRef T1;
    engine::TransformRef T2;
    engine::TransformRef T3;

    static void reflect(engine::Reflector<Ph3TinyScript>& r);

  protected:
    bool accepts(const engine::GameObject&) const override { return true; }
    void dip(engine::GameObject& brush) override;

  private:
    void handBack(engine::GameObject& brush);
};

}  // namespace game

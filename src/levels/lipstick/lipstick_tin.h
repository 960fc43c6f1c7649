#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/tin_station.h"

namespace game {

class LipstickMakingManager;

// The lipstick level's tin in phase 1: the mixture poured, the next button
// shows; the tin stays where it is.
class LMMPh1Tin : public TinStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;

    static void reflect(engine::Reflector<LMMPh1Tin>& r);

  protected:
    const char* acceptedTag() const override { return "Collision_ob_5"; }
    bool beforePour() override;
    void close(engine::GameObject& bowl) override;
};

}  // namespace game

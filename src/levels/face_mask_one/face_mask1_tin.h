#pragma once

#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "stations/tin_station.h"

namespace game {

class FaceMask1Manager;

// Face mask one's tin in phase 3: the mixture is poured, the tin slides to
// its resting place and the phase's next button shows.
class FMM1Ph3TinColli : public TinStation {
  public:
    engine::Ref<FaceMask1Manager> FMM1;
    engine::TransformRef Tin_Pos;

    static void reflect(engine::Reflector<FMM1Ph3TinColli>& r);

  protected:
    const char* acceptedTag() const override { return "Collision_ob"; }
    bool beforePour() override;
    void close(engine::GameObject& bowl) override;
};

}  // namespace game

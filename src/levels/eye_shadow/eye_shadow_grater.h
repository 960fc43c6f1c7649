#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/grater_station.h"

namespace game {

class EysShadeMaking;

// The eye-shadow level's grater: grating sends the colour panel away; the
// used-up piece ticks the bar's first entry and brings the glycerin.
class graterCollision : public GraterStation {
  public:
    engine::Ref<EysShadeMaking> ESM;

    static void reflect(engine::Reflector<graterCollision>& r);

  protected:
    void sendPanelAway() override;
    void usedUp() override;
};

}  // namespace game

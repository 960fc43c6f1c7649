#pragma once

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "stations/mixing_station.h"

namespace game {

class FaceMask1Manager;

// Face mask one's mixture: its pictures follow both the fruit and the
// ingredient; when the bowl has moved it can be carried, and the tin comes
// in a second later.
class FMM1Ph3Mixture : public MixingStation {
  public:
    engine::Ref<FaceMask1Manager> FMM1;
    engine::Ref<engine::GameObject> Ob_Tin;

    static void reflect(engine::Reflector<FMM1Ph3Mixture>& r);

  protected:
    const char* spoonTag() const override { return "Collision_ob_6"; }
    const std::vector<engine::Sprite>* frames() const override;
    engine::GameObject* ingredientPanel() const override;
    void putSpoonAway() override;
    void handOver() override;

  private:
    engine::Task TinyDelay();
};

}  // namespace game

#pragma once

#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "stations/mixing_station.h"

namespace game {

class LipstickMakingManager;

// The lipstick level's mixture: the tin comes in after the bowl has moved,
// and its lid button wakes 1 s later.
class LMMPh1Mixture : public MixingStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;
    engine::Ref<engine::GameObject> Spoon_Indica;

    static void reflect(engine::Reflector<LMMPh1Mixture>& r);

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

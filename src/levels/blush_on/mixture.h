#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/mixing_station.h"

namespace game {

class BlushOnManager;

// The blush-on level's mixture, in the fruit's stirring pictures: when it
// is done the compact panel opens and the bowl may be carried.
class Mixture : public MixingStation {
  public:
    engine::Ref<BlushOnManager> BM;

    static void reflect(engine::Reflector<Mixture>& r);

  protected:
    const char* spoonTag() const override { return "Collision_ob_6"; }
    const std::vector<engine::Sprite>* frames() const override;
    engine::GameObject* ingredientPanel() const override;
    void putSpoonAway() override;
    void handOver() override;
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/mixing_station.h"

namespace game {

class EysShadeMaking;

// The eye-shadow level's mixture, stirred with the spoon (tag
// "Collision_ob_5"); when it is done the compact panel opens.
class ESMPh1Mixture : public MixingStation {
  public:
    static constexpr const char* kSpoonTag = "Collision_ob_5";

    engine::Ref<EysShadeMaking> ESM;

    static void reflect(engine::Reflector<ESMPh1Mixture>& r);

  protected:
    const char* spoonTag() const override { return kSpoonTag; }
    const std::vector<engine::Sprite>* frames() const override;
    // The pictures keep the mixture image's own size.
    bool resizeToPicture() const override { return false; }
    engine::GameObject* ingredientPanel() const override;
    void putSpoonAway() override;
    void handOver() override;
};

}  // namespace game

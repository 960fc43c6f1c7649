#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/tin_station.h"

namespace game {

class EysShadeMaking;

// The chosen compact in the making phase: the bowl (tag "Collision_ob_6")
// pours the mixture in, leaves, and the compact slides to its resting place
// before the next button shows.
class ESMPh1TinyCollsion : public TinStation {
  public:
    static constexpr const char* kBowlTag = "Collision_ob_6";

    engine::Ref<EysShadeMaking> ESM;
    engine::TransformRef Tin_Pos;

    static void reflect(engine::Reflector<ESMPh1TinyCollsion>& r);

  protected:
    const char* acceptedTag() const override { return kBowlTag; }
    bool beforePour() override;
    // The shaking-and-stirring clip, the pour of this level.
    int pourSound() const override { return 2; }
    float leaveX() const override { return 1500.0f; }
    void close(engine::GameObject& bowl) override;
};

}  // namespace game

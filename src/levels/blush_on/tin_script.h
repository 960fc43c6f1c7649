#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/tin_station.h"

namespace game {

class BlushOnManager;

// The blush-on level's compact: the compact panel leaves, the stream takes
// the fruit's colour, and after the pour the compact slides to its place
// and the phase's next button shows.
class TinScript : public TinStation {
  public:
    engine::Ref<BlushOnManager> BM;
    engine::TransformRef Tin_Pos;

    static void reflect(engine::Reflector<TinScript>& r);

  protected:
    const char* acceptedTag() const override { return "Collision_ob"; }
    bool beforePour() override;
    void close(engine::GameObject& bowl) override;
};

}  // namespace game

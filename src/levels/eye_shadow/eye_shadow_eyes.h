#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "stations/eye_target.h"

namespace game {

class EysShadeMaking;

// The customer's left eye, painted first: when its shadow is complete the
// bud's hint moves to the right eye, which opens for painting.
class EMSEyeLeft : public EyeTarget {
  public:
    engine::Ref<engine::GameObject> RightEyeIndica;
    engine::Ref<engine::GameObject> RightEye;

    static void reflect(engine::Reflector<EMSEyeLeft>& r);

  protected:
    void close(engine::GameObject& tool) override;
};

// The right eye, open only once the left one is done: its shadow completes
// the look, ticks the bar's last entry and shows the phase's next button.
class ESMEyeRight : public EyeTarget {
  public:
    engine::Ref<EysShadeMaking> ESM;

    static void reflect(engine::Reflector<ESMEyeRight>& r);

  protected:
    void close(engine::GameObject& tool) override;
};

}  // namespace game

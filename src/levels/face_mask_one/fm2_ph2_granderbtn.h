#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/grinder_station.h"

namespace game {

// The face-mask-one level's grind button: no panel leaves, the motor starts
// after the pieces begin to fade, the fades take 1 s, the upper juice layer
// shows only on a press after an early release, and the verdict stops the
// motor instead of playing the success sound.
class FM2Ph2Granderbtn : public GrindButton {
  public:
    static void reflect(engine::Reflector<FM2Ph2Granderbtn>& r);

  protected:
    const GrindButtonStyle& style() const override;
};

}  // namespace game

#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/face_targets.h"

namespace game {

// The lips: rubbing sound only; the scratch surface does the colouring.
class lipSound : public FaceTarget {
  public:
    static void reflect(engine::Reflector<lipSound>&) {}

  protected:
    void toolOff() override;
};

}  // namespace game

#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// A steady spin of 100 degrees a second about the y axis, keeping whatever
// tilt the object had when the scene started.
class Rotate : public engine::Behaviour {
  public:
    static constexpr float kDegreesPerSecond = 100.0f;

    glm::vec3 angle{0.0f};  // the Euler angles the spin has reached

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflector<Rotate>& r);
};

}  // namespace game

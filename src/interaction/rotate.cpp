#include "interaction/rotate.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflection.h"

namespace game {

void Rotate::Start() {
    angle = transform().eulerAngles();
}

// The angles are kept here rather than read back each frame, so the spin
// never drifts through the quaternion round trip.
void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform().setEulerAngles(angle);
}

void Rotate::reflect(engine::Reflector<Rotate>&) {}

ATELIER_REGISTER(Rotate)

}  // namespace game

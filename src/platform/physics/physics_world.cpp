#include "platform/physics/physics_world.h"
namespace engine {
void PhysicsWorld::step(SceneManager&) {}
}  // namespace engine

#include "platform/input/event_system.h"
namespace engine {
void EventSystem::processQueued(SceneManager&) {}
}  // namespace engine

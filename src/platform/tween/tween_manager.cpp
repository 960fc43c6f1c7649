#include "platform/tween/tween_manager.h"
namespace engine {
void TweenManager::update(double, double) {}
void TweenManager::killAll() {}
}  // namespace engine

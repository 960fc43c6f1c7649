/*
 * Forwards each static call to the clock of the engine that Engine::current() returns at that
 * moment, narrowing its double values to float.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace engine {

float Time::deltaTime() {
    return static_cast<float>(Engine::current().clock().deltaTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Engine::current().clock().unscaledDeltaTime());
}
float Time::time() {
    return static_cast<float>(Engine::current().clock().time());
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::current().clock().unscaledTime());
}
float Time::timeScale() {
    return static_cast<float>(Engine::current().clock().timeScale());
}
// The clock stores a negative scale as 0, so the game can stop this way but not run backwards.
void Time::setTimeScale(float s) {
    Engine::current().clock().setTimeScale(s);
}
long Time::frameCount() {
    return Engine::current().clock().frameCount();
}

}  // namespace engine

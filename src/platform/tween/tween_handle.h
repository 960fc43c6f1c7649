#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/tween/ease.h"

namespace engine {

class Object;
class TweenManager;
struct TweenRecord;

// A chainable reference to one tween of the manager:
//   DOMove(t, {1, 2, 0}, 1).SetEase(Ease::Linear).SetDelay(2).OnComplete(fn);
// Handles are cheap to copy. Once the tween has finished or was killed the
// handle stays safe: settings do nothing and IsActive() reads false. A
// handle is valid for the life of the engine whose manager made it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager& manager, uint64_t serial) : manager_(&manager), serial_(serial) {}

    // Settings; each returns this handle for chaining.
    TweenHandle SetEase(Ease ease) const;  // Unset picks the manager's default
    TweenHandle SetDelay(float seconds) const;
    // `loops` full cycles in all (-1 repeats forever); the completion callback
    // runs once, after the last.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Runs once, when the tween begins after its delay.
    TweenHandle OnStart(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    // True: advance in real seconds, unaffected by the time scale.
    TweenHandle SetUpdate(bool realTime) const;
    TweenHandle SetId(std::string id) const;
    // Groups a DOTo or delayed-call tween under `target` for kill, pause and
    // play by target, and drops it when `target` dies. Other tweens keep the
    // target they animate.
    TweenHandle SetTarget(Object& target) const;
    // The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // Starts from `value` instead of the current value, and shows it at once.
    // With `relative` the value is an offset from the current value. Vectors
    // of rotation tweens are Euler degrees.
    TweenHandle From(float value, bool relative = false) const;
    TweenHandle From(glm::vec3 value, bool relative = false) const;
    TweenHandle From(glm::vec4 value, bool relative = false) const;

    // Controls.
    void Kill(bool complete = false) const;
    void Complete() const;  // jumps to the end and runs the completion callback
    void Pause() const;
    void Play() const;
    bool IsActive() const;   // not finished, not killed
    bool IsPlaying() const;  // active and not paused

    uint64_t serial() const { return serial_; }
    bool operator==(const TweenHandle& other) const = default;

  private:
    TweenRecord* record() const;

    TweenManager* manager_ = nullptr;
    uint64_t serial_ = 0;
};

}  // namespace engine

#pragma once

// Choreographies: tweens, pauses and calls played one after another, read top
// to bottom in the order of their steps, and owned by the object that plays
// them:
//
//   engine::DOSequence(gameObject())
//       .Append(engine::DOMove(tool.transform(), place, 1.0f))  // then
//       .Join(engine::DOFade(image, 0.0f, 1.0f))                 // at the same time
//       .AppendInterval(0.5f)
//       .AppendCallback([=] { playSound(); })
//       .OnComplete([=] { nextPhase(); });
//
// A tween given to a sequence waits for its turn and reads its start value
// when the turn comes, so each step starts where the one before left off.
// Set a tween up (delay, loops) before handing it over: its length is taken
// then. A tween repeating forever plays one cycle in a sequence.
//
// A sequence starts at once (its first step runs in this frame's tween pass),
// follows game time (a time scale of 0 holds it), and is dropped, calling
// nothing and stopping its tweens, when its owner is destroyed.

#include <cstdint>
#include <functional>

#include "platform/tween/tween_handle.h"

namespace engine {

class Object;
class SequencePlayer;

// A chainable reference to one sequence; cheap to copy, and safe to use
// after the sequence has ended (tweens given then are killed), for the life
// of the engine that made it.
class Sequence {
  public:
    Sequence() = default;
    Sequence(SequencePlayer& player, uint64_t serial) : player_(&player), serial_(serial) {}

    // Starts `tween` when every step appended before it has ended.
    Sequence Append(TweenHandle tween) const;
    // Starts `tween` together with the tween appended or joined last.
    Sequence Join(TweenHandle tween) const;
    // Waits `seconds` after every step appended before.
    Sequence AppendInterval(float seconds) const;
    // Calls `fn` when every step appended before it has ended.
    Sequence AppendCallback(std::function<void()> fn) const;
    // Calls `fn` once, after the last step.
    Sequence OnComplete(std::function<void()> fn) const;

    // Stops the sequence and its tweens. Completing instead plays the rest at
    // once: its tweens jump to their ends and every callback left is called,
    // in order, then the completion callback.
    void Kill(bool complete = false) const;
    bool IsActive() const;  // not finished, not killed, owner alive

    bool operator==(const Sequence& other) const = default;

  private:
    SequencePlayer* player_ = nullptr;
    uint64_t serial_ = 0;
};

// A new, empty sequence owned by `owner` (a scene object or a component).
Sequence DOSequence(Object& owner);

}  // namespace engine

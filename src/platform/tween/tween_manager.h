#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_record.h"

namespace engine {

class Object;
class SequencePlayer;

// The one tween manager of the engine (Engine::current().tweens()). Every
// frame, after timed sequences and delayed calls, it advances each playing
// tween by game time (or real time when so set), in creation order.
//
// Tweens live in one contiguous array in creation order, so the per-frame
// step walks memory in order and allocates nothing. Killed tweens are only
// flagged, and swept out at the start of the next update; that keeps kills
// from inside callbacks (even killAll from a completion callback) safe.
// Tweens started by a callback take their first step in the next frame.
// Sequences run after the free tweens, and drive the tweens given to them.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void update(double gameDelta, double realDelta);

    // Stops and discards every tween and sequence, without completing any.
    void killAll();
    // By target (the object a tween animates, see TweenHandle::SetTarget).
    // Completing jumps each to its end and runs its completion callback.
    // Returns how many tweens were stopped.
    int kill(const Object& target, bool complete = false);
    void pause(const Object& target);
    void play(const Object& target);
    bool isTweening(const Object& target) const;
    // By the id given with SetId.
    int kill(std::string_view id, bool complete = false);
    void pause(std::string_view id);
    void play(std::string_view id);

    // Used by tweens that choose no ease. Starts as OutQuad.
    void setDefaultEase(Ease ease);
    Ease defaultEase() const { return defaultEase_; }

    // Tweens not yet finished or killed.
    size_t activeCount() const;
    // Real seconds until a tween or sequence next changes something, at this
    // time scale: 0 while one is moving, the time left for one that waits
    // (a delay, a timer), infinity when none is playing. An endless loop is
    // a screen's ambient motion (a pulse, a sway): alone, it is due every
    // kAmbientStep, which looks as smooth for such slow motion and lets a
    // window draw half the frames.
    double secondsUntilDue(double timeScale) const;
    static constexpr double kAmbientStep = 1.0 / 30;

    // For the tween-making functions and handles.
    TweenHandle add(TweenRecord record);
    TweenRecord* find(uint64_t serial);  // null once finished or killed
    void killTween(uint64_t serial, bool complete);
    void setFrom(uint64_t serial, glm::vec4 value, bool relative);

    // For sequences: a held tween is left out of the manager's pass and only
    // moves when its sequence drives it, by `dt` seconds of the sequence.
    // hold returns the held tween, or null when it has finished or was killed.
    TweenRecord* hold(uint64_t serial);
    void drive(uint64_t serial, double dt);
    SequencePlayer& sequences() { return *sequences_; }

  private:
    void step(size_t i, double gameDelta, double realDelta);
    void run(size_t i, double dt);
    bool begin(size_t i);  // false when the tween should not advance now
    void advance(size_t i, double dt);
    void finish(size_t i);
    void complete(size_t i);
    void drop(TweenRecord& t);
    void sweep();
    template <class Match>
    int killMatching(Match match, bool complete);
    template <class Match>
    void setPlaying(Match match, bool playing);

    std::vector<TweenRecord> tweens_;
    uint64_t nextSerial_ = 1;
    Ease defaultEase_ = Ease::OutQuad;
    bool needsSweep_ = false;
    std::unique_ptr<SequencePlayer> sequences_;
};

}  // namespace engine

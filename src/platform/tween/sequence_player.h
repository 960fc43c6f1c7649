#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class TweenManager;

// One step of a sequence: a tween (by serial) or a call, at a time on the
// sequence's own clock.
struct SequenceStep {
    double start = 0.0;
    double length = 0.0;  // a tween's delay and cycles; 0 for a call
    uint64_t tween = 0;   // 0 for a call
    std::function<void()> call;
    double end() const { return start + length; }
};

struct SequenceRecord {
    uint64_t serial = 0;
    Ref<Object> owner;
    std::vector<SequenceStep> steps;  // by start time, then in the order given
    double end = 0.0;                 // where the next appended step starts
    double lastTweenStart = 0.0;      // where a joined tween starts
    double time = 0.0;
    size_t nextStep = 0;  // the first step not yet reached
    // Tweens reached and not yet ended, with the time each ends at.
    std::vector<std::pair<uint64_t, double>> runningTweens;
    std::function<void()> onComplete;
    bool killed = false;
};

// The sequences of one tween manager, run after its free tweens each frame.
// Finished and killed sequences are swept out at the start of the next
// update, so callbacks may kill any sequence, or start new ones (which take
// their first step in the next frame).
class SequencePlayer {
  public:
    explicit SequencePlayer(TweenManager& tweens) : tweens_(tweens) {}

    uint64_t add(Object& owner);
    SequenceRecord* find(uint64_t serial);  // null once ended or dropped

    void append(uint64_t serial, uint64_t tween, bool join);
    void appendInterval(uint64_t serial, double seconds);
    void appendCall(uint64_t serial, std::function<void()> fn);
    void kill(uint64_t serial, bool complete);
    void killAll();

    void update(double dt);
    // Real seconds until a sequence next does something at this time scale:
    // 0 while one drives a tween, infinity when none waits for anything.
    double secondsUntilDue(double timeScale) const;

  private:
    void addStep(SequenceRecord& s, SequenceStep step);
    void advance(SequenceRecord& s, double dt);
    void driveRunning(SequenceRecord& s, double to);
    void reach(SequenceRecord& s, size_t step);
    void completeNow(SequenceRecord& s);
    void finish(SequenceRecord& s);
    void drop(SequenceRecord& s);
    bool done(const SequenceRecord& s) const;
    void sweep();

    TweenManager& tweens_;
    std::vector<std::unique_ptr<SequenceRecord>> sequences_;
    uint64_t nextSerial_ = 1;
    bool needsSweep_ = false;
    std::vector<std::pair<uint64_t, double>> runningCopy_;  // driveRunning's, kept
};

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {

class Behaviour;

// Runs timed sequences and delayed calls for their owning behaviours.
class Scheduler {
  public:
    void start(Behaviour& owner, Task task);
    void invoke(Behaviour& owner, std::function<void()> fn, double delay);
    void stopAll(const Behaviour& owner);
    void cancelInvokes(const Behaviour& owner);

    // Advances waits by this frame's game and real time and resumes what is due.
    void update(long frame, double gameDelta, double realDelta);
    // Resumes sequences waiting for the end of the frame.
    void endOfFrame();

    // Real seconds until the next sequence or delayed call is due to run, at
    // this time scale: 0 for one waiting a frame, infinity for none.
    double secondsUntilDue(double timeScale) const;

    size_t sequenceCount() const { return sequences_.size(); }
    size_t delayedCallCount() const { return calls_.size(); }

  private:
    struct Sequence {
        Ref<Behaviour> owner;
        Task task;
        long suspendedFrame;
        // Set by a stop that came while the sequence itself was running (it
        // deactivated its own object, say): it ends at its next wait.
        bool stopped = false;
    };
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::function<void()> fn;
        double remaining;
        long createdFrame;
        bool cancelled = false;
    };
    void resume(size_t i);
    void sweep();

    long frame_ = 0;
    std::vector<Sequence> sequences_;
    std::vector<DelayedCall> calls_;
};

}  // namespace engine

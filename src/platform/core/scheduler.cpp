/*
 * Keeps sequences and delayed calls in two vectors and advances both once a frame. update() counts
 * down the waits and resumes what is due, while endOfFrame() handles the sequences that wait for
 * that point. Running code may start, stop or cancel entries, so the loops go by index up to a
 * count taken beforehand, stops only mark entries, and sweep() erases them after the loop.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

void Scheduler::start(Behaviour& owner, Task task) {
    // Only an inactive object is refused: a disabled behaviour on an active object can still start
    // a sequence.
    if (!owner.isActiveAndEnabled() && !owner.gameObject().activeInHierarchy()) return;
    // The frame stamp makes update() skip the sequence until a later frame: started in frame 10,
    // it is first looked at in frame 11.
    sequences_.push_back(
        {Ref<Behaviour>(&owner), std::move(task), Engine::current().clock().frameCount()});
}

void Scheduler::invoke(Behaviour& owner, std::function<void()> fn, double delay) {
    calls_.push_back(
        {Ref<Behaviour>(&owner), std::move(fn), delay, Engine::current().clock().frameCount()});
}

void Scheduler::stopAll(const Behaviour& owner) {
    for (auto& s : sequences_)
        if (s.owner.get() == &owner) {
            // Ends a sequence parked at a wait. One that is running has had its task moved out by
            // resume(), so the flag below is what ends it.
            s.task.reset();
            s.stopped = true;
        }
}

void Scheduler::cancelInvokes(const Behaviour& owner) {
    for (auto& c : calls_)
        if (c.owner.get() == &owner) c.cancelled = true;
}

void Scheduler::update(long frame, double gameDelta, double realDelta) {
    frame_ = frame;
    // Index loops: resuming may start new sequences, which wait for next frame.
    const size_t sequenceCount = sequences_.size();
    for (size_t i = 0; i < sequenceCount; ++i) {
        Sequence* s = &sequences_[i];
        if (s->task.done() || !s->owner) continue;
        if (s->suspendedFrame >= frame) continue;  // suspended during this very frame
        WaitState& w = s->task.wait();
        bool due = false;
        switch (w.kind) {
            case WaitState::Kind::GameSeconds:
                // A wait of 0.05 at 0.02 a frame goes to 0.03, 0.01, -0.01 and is due on the third
                // frame.
                w.remaining -= gameDelta;
                // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about
                // 1e-16, which would otherwise cost another frame.
                due = w.remaining <= 1e-9;
                break;
            case WaitState::Kind::RealSeconds:
                w.remaining -= realDelta;
                due = w.remaining <= 1e-9;
                break;
            case WaitState::Kind::NextFrame:
            case WaitState::Kind::None:
                due = true;
                break;
            case WaitState::Kind::EndOfFrame:
                // Left for endOfFrame().
                break;
        }
        if (due) resume(i);
    }
    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || !calls_[i].owner || calls_[i].createdFrame >= frame) continue;
        calls_[i].remaining -= gameDelta;
        if (calls_[i].remaining > 1e-9) continue;
        // Marked as spent before it runs, so that sweep() removes it.
        calls_[i].cancelled = true;
        // Moved out first, because the call may add delayed calls and reallocate the vector that
        // holds it.
        auto fn = std::move(calls_[i].fn);
        fn();
    }
    sweep();
}

void Scheduler::endOfFrame() {
    // A sequence that waits for the end of the frame again was already passed by this loop, so it
    // resumes at the next one.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        if (sequences_[i].task.done() || !sequences_[i].owner) continue;
        if (sequences_[i].task.wait().kind != WaitState::Kind::EndOfFrame) continue;
        resume(i);
    }
    sweep();
}

double Scheduler::secondsUntilDue(double timeScale) const {
    constexpr double never = std::numeric_limits<double>::infinity();
    // Game time runs at the time scale: 3 game seconds take 6 real ones at 0.5, and at 0 they
    // never pass.
    const auto inGameTime = [&](double s) { return timeScale > 0 ? s / timeScale : never; };
    double due = never;
    for (const Sequence& s : sequences_) {
        if (s.stopped || s.task.done() || !s.owner) continue;
        const WaitState& w = s.task.wait();
        switch (w.kind) {
            case WaitState::Kind::GameSeconds:
                // An overdue wait has a negative remainder, which counts as due now.
                due = std::min(due, std::max(0.0, inGameTime(w.remaining)));
                break;
            case WaitState::Kind::RealSeconds:
                due = std::min(due, std::max(0.0, w.remaining));
                break;
            default:  // the next frame, or the end of it
                return 0.0;
        }
    }
    for (const DelayedCall& c : calls_)
        if (!c.cancelled && c.owner) due = std::min(due, std::max(0.0, inGameTime(c.remaining)));
    return due;
}

void Scheduler::resume(size_t i) {
    // An empty task stays behind in the vector meanwhile, and `s` is fetched only after the run,
    // since growth would invalidate an earlier reference.
    Task task = std::move(sequences_[i].task);  // the vector may grow while it runs
    task.resume();
    Sequence& s = sequences_[i];
    if (s.stopped || !s.owner) return;  // `task` ends here, at the wait it reached
    s.task = std::move(task);
    // Keeps the new wait from being counted down in the frame that set it.
    s.suspendedFrame = frame_;
}

void Scheduler::sweep() {
    // A Ref reads null once its owner is destroyed, so entries of dead owners go here without an
    // explicit stop.
    std::erase_if(sequences_, [](Sequence& s) { return s.stopped || s.task.done() || !s.owner; });
    std::erase_if(calls_, [](DelayedCall& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine

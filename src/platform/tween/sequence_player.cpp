#include "platform/tween/sequence_player.h"

#include <algorithm>
#include <limits>

#include "platform/tween/tween_manager.h"

namespace engine {

namespace {

// What is left of a tween to play: its delay and every cycle (one for a tween
// that would repeat forever, which a sequence cannot wait for).
double lengthLeft(TweenRecord& t) {
    if (t.loops < 0) t.loops = 1;
    const double cycles = t.duration * static_cast<double>(t.loops - t.loopsDone);
    return t.begun ? std::max(0.0, cycles - t.elapsed) : t.delayLeft + cycles;
}

}  // namespace

uint64_t SequencePlayer::add(Object& owner) {
    auto s = std::make_unique<SequenceRecord>();
    s->serial = nextSerial_++;
    s->owner = &owner;
    sequences_.push_back(std::move(s));
    return sequences_.back()->serial;
}

SequenceRecord* SequencePlayer::find(uint64_t serial) {
    // Creation order is serial order, and sweeping keeps that order.
    auto it = std::lower_bound(
        sequences_.begin(), sequences_.end(), serial,
        [](const std::unique_ptr<SequenceRecord>& s, uint64_t v) { return s->serial < v; });
    if (it == sequences_.end() || (*it)->serial != serial || (*it)->killed) return nullptr;
    return it->get();
}

void SequencePlayer::append(uint64_t serial, uint64_t tween, bool join) {
    SequenceRecord* s = find(serial);
    if (!s) {
        tweens_.killTween(tween, false);  // its turn would never come
        return;
    }
    TweenRecord* t = tweens_.hold(tween);
    if (!t) return;
    const double start = join ? s->lastTweenStart : s->end;
    const double length = lengthLeft(*t);
    s->lastTweenStart = start;
    s->end = std::max(s->end, start + length);
    addStep(*s, {start, length, tween, {}});
}

void SequencePlayer::appendInterval(uint64_t serial, double seconds) {
    if (SequenceRecord* s = find(serial); s && seconds > 0.0) s->end += seconds;
}

void SequencePlayer::appendCall(uint64_t serial, std::function<void()> fn) {
    if (SequenceRecord* s = find(serial)) addStep(*s, {s->end, 0.0, 0, std::move(fn)});
}

void SequencePlayer::addStep(SequenceRecord& s, SequenceStep step) {
    // Steps already reached stay put: a step joined in the past starts next.
    const auto pos = std::upper_bound(
        s.steps.begin() + static_cast<std::ptrdiff_t>(s.nextStep), s.steps.end(), step.start,
        [](double start, const SequenceStep& other) { return start < other.start; });
    s.steps.insert(pos, std::move(step));
}

void SequencePlayer::kill(uint64_t serial, bool complete) {
    SequenceRecord* s = find(serial);
    if (!s) return;
    if (complete)
        completeNow(*s);
    else
        drop(*s);
}

void SequencePlayer::killAll() {
    for (auto& s : sequences_)
        if (!s->killed) drop(*s);
}

void SequencePlayer::update(double dt) {
    sweep();
    const size_t count = sequences_.size();  // sequences made by callbacks wait a frame
    for (size_t i = 0; i < count; ++i) advance(*sequences_[i], dt);
}

double SequencePlayer::secondsUntilDue(double timeScale) const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& s : sequences_) {
        if (s->killed || !s->owner) continue;
        if (!s->runningTweens.empty()) return 0.0;
        // The next step, or the end of a closing interval (its completion).
        const double next = s->nextStep < s->steps.size() ? s->steps[s->nextStep].start : s->end;
        if (timeScale > 0) due = std::min(due, std::max(0.0, next - s->time) / timeScale);
    }
    return due;
}

// Callbacks run inside this walk may kill the sequence, complete it, destroy
// its owner or append to it; the walk looks again after each one.
void SequencePlayer::advance(SequenceRecord& s, double dt) {
    if (s.killed) return;
    if (!s.owner) return drop(s);
    const double to = s.time + dt;
    while (s.nextStep < s.steps.size() && s.steps[s.nextStep].start <= to) {
        const size_t i = s.nextStep;
        driveRunning(s, s.steps[i].start);
        if (s.killed) return;
        if (!s.owner) return drop(s);
        ++s.nextStep;
        reach(s, i);
        if (s.killed) return;
        if (!s.owner) return drop(s);
    }
    driveRunning(s, to);
    if (s.killed) return;
    if (!s.owner) return drop(s);
    if (done(s)) finish(s);
}

// Moves the sequence's clock on to `to`, taking its running tweens along;
// a tween whose time in the sequence is up is completed, so rounding never
// leaves one a hair short of its end.
void SequencePlayer::driveRunning(SequenceRecord& s, double to) {
    const double dt = std::max(0.0, to - s.time);
    s.time = std::max(s.time, to);
    // A copy, as callbacks may append to the sequence; its storage is kept
    // for the next frame (a callback driving another sequence just makes its own).
    auto running = std::move(runningCopy_);
    running.assign(s.runningTweens.begin(), s.runningTweens.end());
    for (const auto& [tween, end] : running) {
        if (dt > 0.0) tweens_.drive(tween, dt);
        if (s.killed) break;
        if (s.time >= end && tweens_.find(tween)) tweens_.killTween(tween, true);
        if (s.killed) break;
    }
    running.clear();
    runningCopy_ = std::move(running);
    if (s.killed) return;
    std::erase_if(s.runningTweens, [this](const auto& r) { return !tweens_.find(r.first); });
}

void SequencePlayer::reach(SequenceRecord& s, size_t i) {
    SequenceStep& step = s.steps[i];
    if (step.tween == 0) {
        const auto call = std::move(step.call);
        if (call) call();
        return;
    }
    const uint64_t tween = step.tween;
    s.runningTweens.emplace_back(tween, step.end());
    tweens_.drive(tween, 0.0);  // begins it: it reads its start value now
}

void SequencePlayer::completeNow(SequenceRecord& s) {
    if (!s.owner) return drop(s);
    const auto running = std::move(s.runningTweens);
    s.runningTweens.clear();
    for (const auto& r : running) {
        tweens_.killTween(r.first, true);
        if (s.killed) return;
    }
    while (s.nextStep < s.steps.size()) {
        SequenceStep& step = s.steps[s.nextStep++];
        if (step.tween != 0) {
            tweens_.killTween(step.tween, true);
        } else if (step.call) {
            const auto call = std::move(step.call);
            call();
        }
        if (s.killed) return;
        if (!s.owner) return drop(s);
    }
    s.time = std::max(s.time, s.end);
    finish(s);
}

bool SequencePlayer::done(const SequenceRecord& s) const {
    return s.nextStep == s.steps.size() && s.runningTweens.empty() && s.time >= s.end;
}

void SequencePlayer::finish(SequenceRecord& s) {
    s.killed = true;  // first, so its completion callback cannot finish it twice
    needsSweep_ = true;
    const auto onComplete = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (onComplete) onComplete();
}

void SequencePlayer::drop(SequenceRecord& s) {
    s.killed = true;
    needsSweep_ = true;
    for (const auto& r : s.runningTweens) tweens_.killTween(r.first, false);
    for (size_t i = s.nextStep; i < s.steps.size(); ++i)
        if (s.steps[i].tween != 0) tweens_.killTween(s.steps[i].tween, false);
    s.runningTweens.clear();
    s.steps.clear();
    s.onComplete = nullptr;
}

void SequencePlayer::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    std::erase_if(sequences_, [](const auto& s) { return s->killed; });
}

}  // namespace engine

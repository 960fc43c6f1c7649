/*
 * Steps the tweens: each waits out its delay, begins by fixing its start value, advances through
 * its cycles and finishes by applying its end value and running its callback. Ended tweens are
 * only flagged, and the sweep that opens the next update removes them, so positions in the array
 * hold for a whole pass. Getters, setters and callbacks may add tweens and so move the array,
 * which is why the steps pass an index and fetch the record again after such calls. Sequences run
 * last and push their held tweens through the same steps.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/tween/sequence_player.h"
#include "platform/tween/tween_property.h"

namespace engine {

namespace {

// `loopsDone` counts whole cycles behind us: with 3 loops this turns true at 2. Endless tweens
// have no last cycle.
bool lastCycle(const TweenRecord& t) {
    return t.loops >= 0 && t.loopsDone >= t.loops - 1;
}

// Needs a duration above 0, which advance ensures by finishing instant tweens first. Odd yoyo
// cycles run mirrored: 0.5 seconds into the second cycle of a 2 second tween gives 1 - 0.25 =
// 0.75.
float progress(const TweenRecord& t) {
    const float p = static_cast<float>(t.elapsed / t.duration);
    const bool backwards = t.loopType == LoopType::Yoyo && (t.loopsDone % 2) != 0;
    return backwards ? 1.0f - p : p;
}

bool sameTarget(const TweenRecord& t, const ObjectCell* cell) {
    return t.hasTarget && t.target.rawCell().get() == cell;
}

// Extras may be absent, and a tween without them has no id to match.
bool hasId(const TweenRecord& t, std::string_view id) {
    return t.extras && t.extras->id == id;
}

}  // namespace

TweenManager::TweenManager() : sequences_(std::make_unique<SequencePlayer>(*this)) {}
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(TweenRecord record) {
    // Serials start at 1 and only grow, so a default handle's 0 matches nothing and the array
    // stays sorted for find.
    record.serial = nextSerial_++;
    if (record.ease == Ease::Unset) record.ease = defaultEase_;
    if (!(record.duration > 0.0)) record.duration = 0.0;  // negative or NaN: instant
    tweens_.push_back(std::move(record));
    return TweenHandle(*this, tweens_.back().serial);
}

TweenRecord* TweenManager::find(uint64_t serial) {
    // Creation order is serial order, and sweeping keeps that order.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), serial,
                               [](const TweenRecord& t, uint64_t s) { return t.serial < s; });
    // A swept serial lands on a later record, hence the equality test. Flagged tweens read as gone
    // at once, though they stay in the array until the next sweep.
    if (it == tweens_.end() || it->serial != serial || it->killed) return nullptr;
    return &*it;
}

void TweenManager::update(double gameDelta, double realDelta) {
    // Must come before the pass: erasing during it would shift the records that the indices point
    // at.
    sweep();
    const size_t count = tweens_.size();  // tweens added by callbacks wait a frame
    for (size_t i = 0; i < count; ++i) step(i, gameDelta, realDelta);
    sequences_->update(gameDelta);
}

namespace {
// A timer, or a tween with nowhere to go (a bar filled to where it already
// is): until it ends, its steps change nothing on screen.
bool movesNothing(const TweenRecord& t) {
    if (t.kind == TweenKind::Delay) return true;
    // A jump can land where it started and still move in between, and a shake's `to` is a
    // strength, so equal ends prove nothing for these two.
    const bool hasPath = t.kind == TweenKind::Jump || t.kind == TweenKind::Shake;
    return !hasPath && t.from == t.to;
}
}  // namespace

// Takes the shortest wait of all tweens and sequences. For a timer of 2 seconds with 3 loops, one
// done and 0.5 seconds into the next, at time scale 0.5, the wait is (2 * 2 - 0.5) / 0.5 = 7 real
// seconds.
double TweenManager::secondsUntilDue(double timeScale) const {
    constexpr double never = std::numeric_limits<double>::infinity();
    double due = sequences_->secondsUntilDue(timeScale);
    for (const TweenRecord& t : tweens_) {
        // Held tweens are skipped because their sequence has already answered for them above.
        if (t.killed || t.sequenced || !t.playing || !t.targetAlive()) continue;
        const double scale = t.realTime ? 1.0 : timeScale;
        if (scale <= 0) continue;  // stopped with the game's clock
        double wait = 0.0;         // a tween under way moves every frame
        if (!t.begun)
            wait = t.delayLeft / scale;
        else if (movesNothing(t))  // a timer: only its end does anything
            wait = t.loops < 0 ? never
                               : (double(t.loops - t.loopsDone) * t.duration - t.elapsed) / scale;
        else if (t.loops < 0)
            wait = kAmbientStep;
        // A wait that has already run out would be negative and counts as due now. Nothing is
        // sooner than 0, so the search can stop there.
        due = std::min(due, std::max(0.0, wait));
        if (due <= 0.0) return 0.0;
    }
    return due;
}

void TweenManager::step(size_t i, double gameDelta, double realDelta) {
    const TweenRecord& t = tweens_[i];
    // Held tweens reach run through drive instead, which would otherwise move them twice in a
    // frame.
    if (t.sequenced) return;
    run(i, t.realTime ? realDelta : gameDelta);
}

void TweenManager::run(size_t i, double dt) {
    TweenRecord& t = tweens_[i];
    if (t.killed) return;
    // Tested before each step, so a tween whose target died ends without touching it and without a
    // completion callback.
    if (!t.targetAlive()) return drop(t);
    if (!t.playing) return;
    if (!t.begun) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0.0) return;
        // Keeps timing independent of the frame rate: with 0.01 left and a step of 0.016, the
        // tween starts 0.006 seconds in.
        dt = -t.delayLeft;  // what is left of this frame after the delay
        // From here on `t` may point into the old array, so only the index is passed on.
        if (!begin(i)) return;
    }
    advance(i, dt);
}

bool TweenManager::begin(size_t i) {
    const glm::vec4 start =
        tweens_[i].fixedStart ? tweens_[i].from : tween_property::read(tweens_[i]);
    // Fetched again: a getter may have started tweens and moved the array.
    TweenRecord& t = tweens_[i];
    // Set before onStart runs, so completing the tween from inside that callback does not begin it
    // again.
    t.begun = true;
    t.delayLeft = 0.0;
    tween_property::begin(t, start, Engine::current().random());
    if (t.extras && t.extras->onStart) {
        // Moved to a local so the function being run is not destroyed if the callback sets another
        // one or the records move.
        const auto onStart = std::move(t.extras->onStart);
        t.extras->onStart = nullptr;
        onStart();
    }
    const TweenRecord& after = tweens_[i];
    // The callback may have killed or paused the tween or destroyed its target; each of these
    // stops the step here.
    return !after.killed && after.playing && after.targetAlive();
}

void TweenManager::advance(size_t i, double dt) {
    TweenRecord& t = tweens_[i];
    t.elapsed += dt;
    // Also keeps the divisions below from dividing by 0. An instant tween ends on its first step
    // even when set to loop forever.
    if (t.duration <= 0.0) return finish(i);
    if (t.elapsed >= t.duration && !lastCycle(t)) {
        // A long frame may cover several cycles. With a duration of 1, 3 loops and 2.5 seconds
        // elapsed, 2 cycles are counted and 0.5 seconds remain in the last.
        int64_t cycles = static_cast<int64_t>(std::floor(t.elapsed / t.duration));
        // Capped so that the last cycle is not counted as done. Surplus time stays in `elapsed`,
        // where the test below turns it into a finish.
        if (t.loops >= 0) cycles = std::min<int64_t>(cycles, t.loops - 1 - t.loopsDone);
        t.loopsDone += cycles;
        t.elapsed -= static_cast<double>(cycles) * t.duration;
    }
    if (lastCycle(t) && t.elapsed >= t.duration) return finish(i);
    tween_property::apply(t, evaluateEase(t.ease, progress(t)));
}

void TweenManager::finish(size_t i) {
    {
        TweenRecord& t = tweens_[i];
        // An even number of yoyo cycles comes back to the start: 2 loops go there and back. An
        // endless yoyo completed by hand ends at its far end.
        const bool endsAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
        t.killed = true;  // first, so the callbacks below cannot finish it twice
        needsSweep_ = true;
        tween_property::apply(t, endsAtStart ? 0.0f : 1.0f);
    }
    TweenRecord& t = tweens_[i];  // a setter may have started tweens
    if (t.extras && t.extras->onComplete) {
        const auto onComplete = std::move(t.extras->onComplete);
        t.extras->onComplete = nullptr;
        onComplete();
    }
}

// Jumps to the end whatever is left of the delay or the cycles, and even while paused.
void TweenManager::complete(size_t i) {
    TweenRecord& t = tweens_[i];
    if (t.killed) return;
    if (!t.targetAlive()) return drop(t);
    if (!t.begun) {
        // A tween still in its delay has no start value yet, so it begins first and its onStart
        // runs. The result is ignored because a pause must not stop completion; a kill or a dead
        // target does, as tested below.
        begin(i);
        const TweenRecord& after = tweens_[i];
        if (after.killed) return;
        if (!after.targetAlive()) return drop(tweens_[i]);
    }
    finish(i);
}

// Only flags the record, so references and indices held by callers up the stack stay good.
void TweenManager::drop(TweenRecord& t) {
    t.killed = true;
    needsSweep_ = true;
}

void TweenManager::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Keeps the remaining records in order, which the binary search in find depends on.
    std::erase_if(tweens_, [](const TweenRecord& t) { return t.killed; });
}

void TweenManager::killTween(uint64_t serial, bool completeIt) {
    TweenRecord* t = find(serial);
    if (!t) return;
    if (completeIt)
        complete(static_cast<size_t>(t - tweens_.data()));
    else
        drop(*t);
}

TweenRecord* TweenManager::hold(uint64_t serial) {
    TweenRecord* t = find(serial);
    if (t) t->sequenced = true;
    return t;
}

// Goes through run, so delay, pause and target checks apply as for free tweens, but the tween's
// own real-time setting does not.
void TweenManager::drive(uint64_t serial, double dt) {
    if (TweenRecord* t = find(serial)) run(static_cast<size_t>(t - tweens_.data()), dt);
}

void TweenManager::setFrom(uint64_t serial, glm::vec4 value, bool relative) {
    TweenRecord* t = find(serial);
    if (!t || !t->targetAlive()) return;
    const size_t i = static_cast<size_t>(t - tweens_.data());
    // A relative start is worked out from the value now, not from the one at the end of the delay.
    const glm::vec4 from =
        relative ? tween_property::combine(*t, tween_property::read(*t), value) : value;
    TweenRecord& record = tweens_[i];
    record.from = from;
    record.fixedStart = true;
    // Shows the start value during the delay as well. A tween under way shows the change on its
    // next step.
    if (!record.begun) tween_property::apply(record, 0.0f);
}

template <class Match>
int TweenManager::killMatching(Match match, bool completeThem) {
    // Tweens that completion callbacks start are left alone, or a chain that
    // restarts itself on completion would never end.
    const size_t count = tweens_.size();
    int stopped = 0;
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& t = tweens_[i];
        // Tested on each turn, since a callback from an earlier completion may have ended this
        // tween already; such tweens are not counted.
        if (t.killed || !match(t)) continue;
        ++stopped;
        if (completeThem)
            complete(i);
        else
            drop(t);
    }
    return stopped;
}

template <class Match>
void TweenManager::setPlaying(Match match, bool playing) {
    // Runs no callbacks, so references into the array hold for the whole loop.
    for (auto& t : tweens_)
        if (!t.killed && match(t)) t.playing = playing;
}

void TweenManager::killAll() {
    for (auto& t : tweens_) drop(t);
    sequences_->killAll();
}

int TweenManager::kill(const Object& target, bool completeThem) {
    const ObjectCell* cell = target.cell().get();
    return killMatching([cell](const TweenRecord& t) { return sameTarget(t, cell); }, completeThem);
}

void TweenManager::pause(const Object& target) {
    const ObjectCell* cell = target.cell().get();
    setPlaying([cell](const TweenRecord& t) { return sameTarget(t, cell); }, false);
}

void TweenManager::play(const Object& target) {
    const ObjectCell* cell = target.cell().get();
    setPlaying([cell](const TweenRecord& t) { return sameTarget(t, cell); }, true);
}

bool TweenManager::isTweening(const Object& target) const {
    const ObjectCell* cell = target.cell().get();
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [cell](const TweenRecord& t) { return !t.killed && sameTarget(t, cell); });
}

int TweenManager::kill(std::string_view id, bool completeThem) {
    return killMatching([id](const TweenRecord& t) { return hasId(t, id); }, completeThem);
}

void TweenManager::pause(std::string_view id) {
    setPlaying([id](const TweenRecord& t) { return hasId(t, id); }, false);
}

void TweenManager::play(std::string_view id) {
    setPlaying([id](const TweenRecord& t) { return hasId(t, id); }, true);
}

void TweenManager::setDefaultEase(Ease ease) {
    // Unset must not become the default, or add would have no real ease to give.
    defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease;
}

// Includes paused, delayed and sequence-held tweens.
size_t TweenManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t.killed; }));
}

}  // namespace engine

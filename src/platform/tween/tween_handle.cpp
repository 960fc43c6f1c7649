/*
 * Looks the tween up by serial on each call and changes its record in place, so a handle holds no
 * pointer into the manager's array, which may move. When the lookup fails, settings and controls
 * do nothing and still return the handle for chaining. Calls that can run callbacks or touch the
 * animated object, namely kills and start values, go through the manager instead of the record.
 */
#include "platform/tween/tween_handle.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/tween/tween_manager.h"

namespace engine {

// Null for a default-made handle and for a tween that has ended, even before it is swept out. Use
// the result at once: adding a tween may move the records.
TweenRecord* TweenHandle::record() const {
    return manager_ ? manager_->find(serial_) : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Unset is resolved here, so a later change of the default leaves this tween alone.
    if (auto* t = record()) t->ease = ease == Ease::Unset ? manager_->defaultEase() : ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Replaces what is left of the delay and does not add to it. Negative and NaN delays become 0,
    // and a tween that has begun ignores the call.
    if (auto* t = record(); t && !t->begun) t->delayLeft = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (auto* t = record()) {
        // Any negative count means endless, and 0 is raised to one cycle.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

// There is one slot, so a second call replaces the first. Set after the tween has begun, the
// callback is not run.
TweenHandle TweenHandle::OnStart(std::function<void()> fn) const {
    if (auto* t = record()) t->extra().onStart = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    if (auto* t = record()) t->extra().onComplete = std::move(fn);
    return *this;
}

// Has no effect on a tween held by a sequence, which is stepped in the sequence's time.
TweenHandle TweenHandle::SetUpdate(bool realTime) const {
    if (auto* t = record()) t->realTime = realTime;
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    if (auto* t = record()) t->extra().id = std::move(id);
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object& target) const {
    auto* t = record();
    // Other kinds need the target they were made with, as it is what tells the manager whether
    // their object still lives.
    if (t && (t->kind == TweenKind::Float || t->kind == TweenKind::Delay)) {
        t->target = &target;
        t->hasTarget = true;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    // Refused once begun, because the path is set up at that point. A shake's end value is a
    // strength, so an offset has no meaning there.
    if (auto* t = record(); t && !t->begun && t->kind != TweenKind::Shake) t->relative = relative;
    return *this;
}

TweenHandle TweenHandle::From(float value, bool relative) const {
    return From(glm::vec4(value, 0.0f, 0.0f, 0.0f), relative);
}

TweenHandle TweenHandle::From(glm::vec3 value, bool relative) const {
    const auto* t = record();
    // Rotation kinds store quaternions, so the degrees are converted here. Euler kinds fall
    // through and keep their degrees.
    if (t && (t->kind == TweenKind::Rotation || t->kind == TweenKind::LocalRotation)) {
        const glm::quat q(glm::radians(value));
        return From(glm::vec4(q.x, q.y, q.z, q.w), relative);
    }
    return From(glm::vec4(value, 0.0f), relative);
}

TweenHandle TweenHandle::From(glm::vec4 value, bool relative) const {
    if (manager_) manager_->setFrom(serial_, value, relative);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (manager_) manager_->killTween(serial_, complete);
}

void TweenHandle::Complete() const {
    Kill(true);
}

// Halts the delay countdown as well as the motion.
void TweenHandle::Pause() const {
    if (auto* t = record()) t->playing = false;
}

void TweenHandle::Play() const {
    if (auto* t = record()) t->playing = true;
}

bool TweenHandle::IsActive() const {
    const auto* t = record();
    // A target may have died since the last step, while the record is not yet dropped, so its life
    // is tested here too.
    return t && t->targetAlive();
}

bool TweenHandle::IsPlaying() const {
    // The second lookup cannot fail, as nothing runs between the two. A tween waiting out its
    // delay reads as playing.
    return IsActive() && record()->playing;
}

}  // namespace engine

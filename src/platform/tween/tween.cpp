/*
 * Turns each tween-making call into a filled TweenRecord and hands it to the current engine's
 * tween manager, which owns it from then on and steps it. The transform and widget functions share
 * two helpers that set the target, while value and timer tweens fill in callbacks and start
 * without a target. Jump and shake go back to the record after adding it, to set what the helpers
 * do not cover. The control functions at the end keep no state here and forward to the manager,
 * with transforms swapped for their scene object first.
 */
#include "platform/tween/tween.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

// Looked up on every call and not cached, so tweens go to whichever engine is current at that
// moment.
TweenManager& manager() {
    return Engine::current().tweens();
}

// Fills only what all kinds share. The serial is given by the manager's add, which also swaps an
// unset ease for the default.
TweenRecord record(TweenKind kind, glm::vec4 to, float duration) {
    TweenRecord r;
    r.kind = kind;
    r.to = to;
    r.duration = duration;
    return r;
}

// The scene object is the target, used to match kills and to test that the tween may still run;
// the transform is kept beside it as the thing to move.
TweenHandle onTransform(Transform& transform, TweenKind kind, glm::vec4 to, float duration) {
    TweenRecord r = record(kind, to, duration);
    r.hasTarget = true;
    r.target = &transform.gameObject();
    r.transform = &transform;
    return manager().add(std::move(r));
}

// The target is the widget itself and not its scene object, so a DOKill on the widget's transform
// does not match a fade made here.
TweenHandle onGraphic(Graphic& graphic, TweenKind kind, glm::vec4 to, float duration) {
    TweenRecord r = record(kind, to, duration);
    r.hasTarget = true;
    r.target = &graphic;
    r.graphic = &graphic;
    return manager().add(std::move(r));
}

// Scalar part last, the same layout TweenHandle::From uses for rotation tweens; both must change
// together.
glm::vec4 quatValue(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

TweenHandle DOMove(Transform& transform, glm::vec3 to, float duration) {
    return onTransform(transform, TweenKind::Position, glm::vec4(to, 0.0f), duration);
}
// A single-axis value sits in the component of its own axis: x = 3 is stored as (3, 0, 0, 0), and
// y = 3 in DOMoveY as (0, 3, 0, 0).
TweenHandle DOMoveX(Transform& transform, float x, float duration) {
    return onTransform(transform, TweenKind::PositionX, glm::vec4(x, 0.0f, 0.0f, 0.0f), duration);
}
TweenHandle DOMoveY(Transform& transform, float y, float duration) {
    return onTransform(transform, TweenKind::PositionY, glm::vec4(0.0f, y, 0.0f, 0.0f), duration);
}
TweenHandle DOLocalMove(Transform& transform, glm::vec3 to, float duration) {
    return onTransform(transform, TweenKind::LocalPosition, glm::vec4(to, 0.0f), duration);
}
TweenHandle DOLocalMoveX(Transform& transform, float x, float duration) {
    return onTransform(transform, TweenKind::LocalPositionX, glm::vec4(x, 0.0f, 0.0f, 0.0f),
                       duration);
}
TweenHandle DOLocalMoveY(Transform& transform, float y, float duration) {
    return onTransform(transform, TweenKind::LocalPositionY, glm::vec4(0.0f, y, 0.0f, 0.0f),
                       duration);
}

TweenHandle DORotateQuaternion(Transform& transform, glm::quat to, float duration) {
    return onTransform(transform, TweenKind::Rotation, quatValue(to), duration);
}
TweenHandle DOLocalRotateQuaternion(Transform& transform, glm::quat to, float duration) {
    return onTransform(transform, TweenKind::LocalRotation, quatValue(to), duration);
}
// The angles stay in degrees because a quaternion cannot tell a turn of 450 degrees from one of
// 90, and relative turns need the difference.
TweenHandle DORotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return onTransform(transform, TweenKind::Euler, glm::vec4(eulerDegrees, 0.0f), duration);
}
TweenHandle DOLocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return onTransform(transform, TweenKind::LocalEuler, glm::vec4(eulerDegrees, 0.0f), duration);
}

TweenHandle DOScale(Transform& transform, glm::vec3 to, float duration) {
    return onTransform(transform, TweenKind::Scale, glm::vec4(to, 0.0f), duration);
}
TweenHandle DOScale(Transform& transform, float to, float duration) {
    return DOScale(transform, glm::vec3(to), duration);
}

// Alpha travels in the first component, although it is the fourth of a colour: 0.5 is stored as
// (0.5, 0, 0, 0).
TweenHandle DOFade(Graphic& graphic, float alpha, float duration) {
    return onGraphic(graphic, TweenKind::Alpha, glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}
TweenHandle DOColor(Graphic& graphic, glm::vec4 color, float duration) {
    return onGraphic(graphic, TweenKind::Color, color, duration);
}
TweenHandle DOFillAmount(Image& image, float fill, float duration) {
    // An end of 1.4 becomes 1 and -0.2 becomes 0.
    const float clamped = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
    return onGraphic(image, TweenKind::FillAmount, glm::vec4(clamped, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle DOJump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                   float duration, bool snapping) {
    TweenHandle h = onTransform(transform, TweenKind::Jump, glm::vec4(end, 0.0f), duration);
    // The new record is found by its serial and completed before the manager has stepped it. The
    // pointer must not be kept, since the next add may move the array.
    if (auto* t = manager().find(h.serial())) {
        t->amount = jumpPower;
        // At least one hop: 0 or a negative count becomes 1.
        t->count = numJumps < 1 ? 1 : numJumps;
        t->snapping = snapping;
    }
    return h;
}

// A single strength shakes x and y only; z gets 0. Pass a vector to shake in depth.
TweenHandle DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    return DOShakePosition(transform, duration, glm::vec3(strength, strength, 0.0f), vibrato,
                           randomness, snapping, fadeOut);
}

TweenHandle DOShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    // For a shake the end value slot carries the strength per axis, not a place to go to.
    TweenHandle h = onTransform(transform, TweenKind::Shake, glm::vec4(strength, 0.0f), duration);
    if (auto* t = manager().find(h.serial())) {
        t->count = vibrato;
        t->amount = randomness;
        t->snapping = snapping;
        t->fadeOut = fadeOut;
        // Has to come after add, which has already put in the manager's default ease. A later
        // SetEase on the handle still wins.
        t->ease = Ease::Linear;  // the jolts already carry the feel
    }
    return h;
}

// No target is set, so kill, pause and play by object pass this tween by until SetTarget gives it
// one.
TweenHandle DOTo(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    TweenRecord r = record(TweenKind::Float, glm::vec4(endValue, 0.0f, 0.0f, 0.0f), duration);
    r.extra().getter = std::move(getter);
    r.extra().setter = std::move(setter);
    return manager().add(std::move(r));
}

TweenHandle DOVirtualFloat(float from, float to, float duration,
                           std::function<void(float)> setter) {
    TweenRecord r = record(TweenKind::Float, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
    r.from.x = from;
    // Makes the manager start from `from` and skip reading the value, as there is no getter to
    // read it with.
    r.fixedStart = true;
    r.extra().setter = std::move(setter);
    return manager().add(std::move(r));
}

TweenHandle DOVirtualDelayedCall(float delay, std::function<void()> fn) {
    // The wait is the tween's duration, not its start delay, so SetDelay adds to it: a delay of 2
    // with SetDelay(1) calls `fn` after 3 seconds. A delay of 0 calls it on the tween's first
    // step.
    TweenRecord r = record(TweenKind::Delay, glm::vec4(0.0f), delay);
    // `fn` takes the completion slot, so OnComplete on the returned handle replaces it, and a kill
    // without `complete` means it is not called.
    r.extra().onComplete = std::move(fn);
    return manager().add(std::move(r));
}

// Returns how many tweens were stopped, including paused ones and those still in their delay.
int DOKill(Object& target, bool complete) {
    return manager().kill(target, complete);
}
int DOKill(Transform& target, bool complete) {
    return DOKill(target.gameObject(), complete);
}
int DOKill(std::string_view id, bool complete) {
    return manager().kill(id, complete);
}
void DOPause(Object& target) {
    manager().pause(target);
}
void DOPause(Transform& target) {
    DOPause(target.gameObject());
}
void DOPlay(Object& target) {
    manager().play(target);
}
void DOPlay(Transform& target) {
    DOPlay(target.gameObject());
}
// Paused and delayed tweens count as tweening too.
bool IsTweening(const Object& target) {
    return manager().isTweening(target);
}
bool IsTweening(const Transform& target) {
    return IsTweening(target.gameObject());
}
// Stops sequences as well, and runs no completion callbacks.
void KillAll() {
    manager().killAll();
}
// Affects tweens made from now on; existing ones took their ease when they were added.
void SetDefaultEase(Ease ease) {
    manager().setDefaultEase(ease);
}

}  // namespace engine

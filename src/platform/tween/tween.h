#pragma once

// The tweens game code makes. Each function starts a tween at once (it takes
// its first step in this frame's tween pass) and returns a handle for its
// settings and controls:
//
//   engine::DOScale(tool.transform(), 1.3f, 1).SetDelay(2).SetEase(engine::Ease::Linear)
//       .SetLoops(-1, engine::LoopType::Yoyo);
//   engine::DOMove(coin.transform(), slot.position(), 0.6f).OnComplete([=] { ... });
//
// Durations are in game seconds unless SetUpdate(true). A tween reads its
// start value when it begins, after its delay. Transform tweens have the
// transform's scene object as their target; widget tweens have the widget.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace engine {

class Object;
class Transform;
class Graphic;
class Image;

// Position: world, or local; whole or one axis.
TweenHandle DOMove(Transform& transform, glm::vec3 to, float duration);
TweenHandle DOMoveX(Transform& transform, float x, float duration);
TweenHandle DOMoveY(Transform& transform, float y, float duration);
TweenHandle DOLocalMove(Transform& transform, glm::vec3 to, float duration);
TweenHandle DOLocalMoveX(Transform& transform, float x, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float y, float duration);

// Rotation: to a world quaternion (the short way), or to Euler degrees (each
// axis the short way round; relative turns may spin further).
TweenHandle DORotateQuaternion(Transform& transform, glm::quat to, float duration);
TweenHandle DOLocalRotateQuaternion(Transform& transform, glm::quat to, float duration);
TweenHandle DORotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
TweenHandle DOLocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);

// Local scale.
TweenHandle DOScale(Transform& transform, glm::vec3 to, float duration);
TweenHandle DOScale(Transform& transform, float to, float duration);

// Widgets: colour alpha, whole colour, fill amount (kept within 0..1).
TweenHandle DOFade(Graphic& graphic, float alpha, float duration);
TweenHandle DOColor(Graphic& graphic, glm::vec4 color, float duration);
TweenHandle DOFillAmount(Image& image, float fill, float duration);

// Hops along the way to a world position: `jumpPower` world units high,
// `numJumps` hops.
TweenHandle DOJump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                   float duration, bool snapping = false);

// Jitters the local position around where it starts and comes back to rest
// there: `vibrato` jolts a second, each turning from the last by 180 degrees
// give or take `randomness` degrees, smaller and smaller with `fadeOut`.
// Shakes are linear unless an ease is set. Uses the engine's random source.
TweenHandle DOShakePosition(Transform& transform, float duration, float strength = 1.0f,
                            int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                            bool fadeOut = true);
TweenHandle DOShakePosition(Transform& transform, float duration, glm::vec3 strength,
                            int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                            bool fadeOut = true);

// A value of the game's own: read by `getter` when the tween begins, handed
// to `setter` every step (counting a score up, say).
TweenHandle DOTo(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration);
TweenHandle DOVirtualFloat(float from, float to, float duration, std::function<void(float)> setter);
// Calls `fn` after `delay` seconds: an empty tween used for timing.
TweenHandle DOVirtualDelayedCall(float delay, std::function<void()> fn);

// Controls by target. Transforms stand for their scene object.
int DOKill(Object& target, bool complete = false);
int DOKill(Transform& target, bool complete = false);
int DOKill(std::string_view id, bool complete = false);
void DOPause(Object& target);
void DOPause(Transform& target);
void DOPlay(Object& target);
void DOPlay(Transform& target);
bool IsTweening(const Object& target);
bool IsTweening(const Transform& target);
void KillAll();

// The ease of tweens that set none (initially OutQuad).
void SetDefaultEase(Ease ease);

}  // namespace engine

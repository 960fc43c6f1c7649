/*
 * Moves a tween's value between its target and its record, packing every kind into a vec4. read
 * samples the live property, begin stores the start in `from` and settles `to`, and apply writes
 * the blend of the two for a given progress. begin must come before apply, which takes `to` as
 * absolute and expects a shake's path to be drawn already.
 */
#include "platform/tween/tween_property.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace engine::tween_property {

namespace {

// Exact at both ends, so a finished tween lands on its value.
template <class V>
V lerp(V a, V b, float e) {
    // `e` is not clamped, so a value outside 0..1 carries on past the ends.
    return a * (1.0f - e) + b * e;
}

glm::vec4 fromQuat(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
// The vec4 keeps w last, while the glm constructor takes it first.
glm::quat toQuat(glm::vec4 v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

// Takes away the nearest whole number of turns, leaving -180 to 180: 350 becomes -10, and 20 stays
// 20.
float wrapDegrees(float d) {
    return d - 360.0f * std::round(d / 360.0f);
}

glm::vec3 snapped(const TweenRecord& t, glm::vec3 v) {
    return t.snapping ? glm::round(v) : v;
}

// Segment k runs from point k - 1 to point k, and the first one starts at zero. With 4 points and
// e = 0.625, s is 2.5, so the result is halfway between path[1] and path[2].
glm::vec3 shakeOffset(const std::vector<glm::vec3>& path, float e) {
    if (path.empty()) return glm::vec3(0.0f);
    const float s = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(path.size());
    // At e = 1, s equals the size; the cap keeps the index valid and the blend then lands fully on
    // the last point.
    const size_t k = std::min(static_cast<size_t>(s), path.size() - 1);
    const glm::vec3 previous = k == 0 ? glm::vec3(0.0f) : path[k - 1];
    return lerp(previous, path[k], s - static_cast<float>(k));
}

// Height of the current hop as a share of the jump height: a parabola per hop.
float hop(float e, int count) {
    // With 2 hops, e = 0.25 gives f = 0.5 and the full height, while e = 0.5 gives f = 0, back on
    // the ground between hops.
    const float q = e * static_cast<float>(std::max(count, 1));
    const float f = q - std::floor(q);
    return 4.0f * f * (1.0f - f);
}

// The cast is unchecked: call it only for a kind whose graphic is an Image.
Image& image(const TweenRecord& t) {
    return static_cast<Image&>(*t.graphic);
}

}  // namespace

// Single-axis kinds still return the whole position; apply picks out the axis it needs.
glm::vec4 read(const TweenRecord& t) {
    switch (t.kind) {
        case TweenKind::Position:
        case TweenKind::PositionX:
        case TweenKind::PositionY:
        case TweenKind::Jump:
            return glm::vec4(t.transform->position(), 0.0f);
        case TweenKind::LocalPosition:
        case TweenKind::LocalPositionX:
        case TweenKind::LocalPositionY:
        case TweenKind::Shake:
            return glm::vec4(t.transform->localPosition(), 0.0f);
        case TweenKind::Rotation:
            return fromQuat(t.transform->rotation());
        case TweenKind::LocalRotation:
            return fromQuat(t.transform->localRotation());
        case TweenKind::Euler:
            return glm::vec4(t.transform->eulerAngles(), 0.0f);
        case TweenKind::LocalEuler:
            return glm::vec4(t.transform->localEulerAngles(), 0.0f);
        case TweenKind::Scale:
            return glm::vec4(t.transform->localScale(), 0.0f);
        case TweenKind::Alpha:
            return glm::vec4(t.graphic->color.a, 0.0f, 0.0f, 0.0f);
        case TweenKind::Color:
            return t.graphic->color;
        case TweenKind::FillAmount:
            return glm::vec4(image(t).fillAmount, 0.0f, 0.0f, 0.0f);
        case TweenKind::Float:
            // Without a getter, the stored `from` stands in for the current value.
            return t.extras && t.extras->getter ? glm::vec4(t.extras->getter(), 0.0f, 0.0f, 0.0f)
                                                : t.from;
        case TweenKind::Delay:
            return glm::vec4(0.0f);
    }
    return glm::vec4(0.0f);
}

// The offset is multiplied on the right, so it turns about the axes of the already rotated base.
glm::vec4 combine(const TweenRecord& t, glm::vec4 base, glm::vec4 offset) {
    if (t.kind == TweenKind::Rotation || t.kind == TweenKind::LocalRotation)
        return fromQuat(toQuat(base) * toQuat(offset));
    return base + offset;
}

// Run this once per start: a second call on a relative tween would add the offset to an end that
// is already absolute.
void begin(TweenRecord& t, glm::vec4 start, Random& random) {
    t.from = start;
    if (t.kind == TweenKind::Shake) {
        // A shake's `to` is its strength, never an end point.
        t.extra().shakePath =
            shakePath(random, t.duration, glm::vec3(t.to), t.count, t.amount, t.fadeOut);
        // Leaving here keeps the strength intact; the relative step below would add the start
        // position to it.
        return;
    }
    if (t.relative) {
        t.to = combine(t, t.from, t.to);  // a relative Euler turn may go all the way round
    } else if (t.kind == TweenKind::Euler || t.kind == TweenKind::LocalEuler) {
        // From 350 to 10 the difference of -340 wraps to 20, so `to` becomes 370 and the plain
        // blend in apply turns 20 degrees forward.
        for (int i = 0; i < 3; ++i) t.to[i] = t.from[i] + wrapDegrees(t.to[i] - t.from[i]);
    }
}

void apply(TweenRecord& t, float e) {
    const glm::vec3 from(t.from), to(t.to);
    Transform* tr = t.transform;
    switch (t.kind) {
        case TweenKind::Position:
            tr->setPosition(snapped(t, lerp(from, to, e)));
            break;
        case TweenKind::PositionX: {
            // Starts from the live position, so movement on the other axes by something else is
            // not overwritten with old `from` values.
            glm::vec3 p = tr->position();
            p.x = lerp(from.x, to.x, e);
            tr->setPosition(snapped(t, p));
            break;
        }
        case TweenKind::PositionY: {
            glm::vec3 p = tr->position();
            p.y = lerp(from.y, to.y, e);
            tr->setPosition(snapped(t, p));
            break;
        }
        case TweenKind::LocalPosition:
            tr->setLocalPosition(snapped(t, lerp(from, to, e)));
            break;
        case TweenKind::LocalPositionX: {
            glm::vec3 p = tr->localPosition();
            p.x = lerp(from.x, to.x, e);
            tr->setLocalPosition(snapped(t, p));
            break;
        }
        case TweenKind::LocalPositionY: {
            glm::vec3 p = tr->localPosition();
            p.y = lerp(from.y, to.y, e);
            tr->setLocalPosition(snapped(t, p));
            break;
        }
        case TweenKind::Rotation:
            // slerp takes the shorter arc by itself, so quaternion ends need no wrapping in begin.
            tr->setRotation(glm::slerp(toQuat(t.from), toQuat(t.to), e));
            break;
        case TweenKind::LocalRotation:
            tr->setLocalRotation(glm::slerp(toQuat(t.from), toQuat(t.to), e));
            break;
        case TweenKind::Euler:
            tr->setEulerAngles(lerp(from, to, e));
            break;
        case TweenKind::LocalEuler:
            tr->setLocalEulerAngles(lerp(from, to, e));
            break;
        case TweenKind::Scale:
            tr->setLocalScale(lerp(from, to, e));
            break;
        case TweenKind::Alpha:
            t.graphic->color.a = lerp(t.from.x, t.to.x, e);
            break;
        case TweenKind::Color:
            t.graphic->color = lerp(t.from, t.to, e);
            break;
        case TweenKind::FillAmount:
            image(t).setFillAmount(lerp(t.from.x, t.to.x, e));
            break;
        case TweenKind::Jump: {
            glm::vec3 p = lerp(from, to, e);
            // The hop height is zero at e = 1, so the jump ends exactly on `to`.
            p.y += t.amount * hop(e, t.count);
            tr->setPosition(snapped(t, p));
            break;
        }
        case TweenKind::Shake: {
            // Relies on begin having created `extras`. The offset is added to the fixed start, so
            // jolts do not pile up from frame to frame.
            const glm::vec3 offset = shakeOffset(t.extras->shakePath, e);
            tr->setLocalPosition(snapped(t, from + offset));
            break;
        }
        case TweenKind::Float:
            // Calling an empty std::function throws, hence the check.
            if (t.extras && t.extras->setter) t.extras->setter(lerp(t.from.x, t.to.x, e));
            break;
        case TweenKind::Delay:
            break;
    }
}

std::vector<glm::vec3> shakePath(Random& random, double duration, glm::vec3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    // At least 2 points, one jolt and the final rest, which also keeps the fade's divisor above
    // zero. Vibrato 10 over 0.5 seconds gives 5 points, with fades of 1, 0.75, 0.5 and 0.25 before
    // the rest.
    const int jolts = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> path;
    path.reserve(static_cast<size_t>(jolts));
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i < jolts - 1; ++i) {
        // Each jolt heads back roughly the way the last one came; randomness
        // widens the cone it may pick from.
        if (i > 0) angle += 180.0f + random.range(-randomness, randomness);
        const float fade = fadeOut ? static_cast<float>(jolts - 1 - i) / (jolts - 1) : 1.0f;
        const float radians = glm::radians(angle);
        // Depth is drawn only for a shake with z strength, so a flat one uses fewer random
        // numbers.
        const float depth = strength.z != 0.0f ? random.range(-1.0f, 1.0f) : 0.0f;
        path.push_back(glm::vec3(std::cos(radians), std::sin(radians), depth) * strength * fade);
    }
    // This closing zero is what brings the target back to its start when the shake ends.
    path.emplace_back(0.0f);
    return path;
}

}  // namespace engine::tween_property

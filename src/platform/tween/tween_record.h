#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace engine {

class Transform;
class Graphic;

// What a tween animates. Transform kinds work on the transform of their
// target scene object; Alpha, Color and FillAmount on their widget.
enum class TweenKind : uint8_t {
    Position,   // world position (xyz)
    PositionX,  // world x only
    PositionY,  // world y only
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    Rotation,       // world rotation, quaternion (xyzw)
    LocalRotation,  // local rotation, quaternion (xyzw)
    Euler,          // world rotation by Euler degrees, the short way round
    LocalEuler,     // local rotation by Euler degrees, the short way round
    Scale,          // local scale
    Alpha,          // Graphic colour alpha (x)
    Color,          // Graphic colour (rgba)
    FillAmount,     // Image fill amount (x)
    Jump,           // world position along hops (xyz); jump height and count
    Shake,          // local position jitter around its start; ends where it began
    Float,          // a value handed to a setter (x)
    Delay,          // nothing: a timer for its callbacks
};

// The rarely touched parts of a tween, allocated only for tweens that use them.
struct TweenExtras {
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::string id;
    std::vector<glm::vec3> shakePath;  // offsets from the start, the last one zero
};

// One running tween as the manager stores it: everything the per-frame step
// reads sits in this flat record; callbacks live behind `extras`.
struct TweenRecord {
    uint64_t serial = 0;  // identity for handles; increases with creation order
    TweenKind kind = TweenKind::Delay;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    bool playing = true;
    bool begun = false;  // the delay is over and the start value was read
    bool killed = false;
    bool realTime = false;    // advances in real seconds, ignoring the time scale
    bool relative = false;    // `to` is an offset from the start value
    bool fixedStart = false;  // `from` was given; do not read it at the start
    bool snapping = false;    // round the written values to whole units
    bool sequenced = false;   // a sequence drives it, not the manager's pass
    bool fadeOut = true;      // shake strength fades to nothing
    int loops = 1;            // total cycles; -1 repeats forever
    int64_t loopsDone = 0;
    int count = 1;        // jumps of a jump; vibrato of a shake
    float amount = 0.0f;  // jump height; shake randomness in degrees
    double duration = 0.0;
    double delayLeft = 0.0;
    double elapsed = 0.0;  // time into the current cycle
    bool hasTarget = false;
    Ref<Object> target;              // dropped silently once this dies
    Transform* transform = nullptr;  // valid while `target` lives
    Graphic* graphic = nullptr;      // valid while `target` lives
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    std::unique_ptr<TweenExtras> extras;

    bool targetAlive() const { return !hasTarget || static_cast<bool>(target); }
    TweenExtras& extra() {
        if (!extras) extras = std::make_unique<TweenExtras>();
        return *extras;
    }
};

}  // namespace engine

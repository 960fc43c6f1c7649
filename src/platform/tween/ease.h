#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/data/reflection_fwd.h"

namespace engine {

// The standard easing curves. The integer values are what scene data stores
// (a designer may also write the name, e.g. "OutQuad"); Unset means "the
// tween manager's default ease".
enum class Ease : uint8_t {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,  // = 31
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress for linear progress `t` in [0, 1]. Every curve maps 0 to
// 0 and 1 to 1 exactly; Back and Elastic overshoot in between. Unset reads as
// Linear here: the manager replaces it with its default before a tween runs.
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

// How a looping tween starts each new cycle.
enum class LoopType : uint8_t {
    Restart = 0,  // jumps back to the start value
    Yoyo = 1,     // plays backwards every other cycle
};

// Scene data writes an ease as its name ("InOutElastic") or its integer value.
template <>
struct Codec<Ease> {
    static void read(const nlohmann::json& j, Ease& v, BindContext& ctx);
    static nlohmann::json write(const Ease& v);
    static void remap(Ease&, const RefRemap&) {}
};

// A loop type is "Restart" or "Yoyo", or its integer value 0 or 1.
template <>
struct Codec<LoopType> {
    static void read(const nlohmann::json& j, LoopType& v, BindContext& ctx);
    static nlohmann::json write(const LoopType& v);
    static void remap(LoopType&, const RefRemap&) {}
};

}  // namespace engine

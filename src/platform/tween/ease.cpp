/*
 * Maps linear progress to eased progress, and converts eases and loop types to and from scene
 * data. evaluateEase pins both ends and then selects a formula, written in place or taken from the
 * helpers before it. The name table is indexed by the enumeration's value, so the name lookups and
 * the Ease codec depend on its order. No state is kept between calls.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/data/codec.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// About 2.595: inOutBack halves the height of each half, so it uses a larger constant than the
// one-sided curves.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own lowest point at 0, 0.75, 0.9375 or
// 0.984375. They meet at height 1: at t = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 =
// 0.25 + 0.75. Changing one constant alone breaks such a joint.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" half of a power curve family, mirrored for "out" and "in-out".
float power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
// The power curve with time and value both reversed: t = 0.25 with n = 2 gives 1 - 0.75^2 =
// 0.4375.
float outPower(float t, int n) {
    return 1.0f - power(1.0f - t, n);
}
// Each half runs at double speed and half height, so they meet at 0.5. With n = 2, t = 0.25 gives
// 0.5^2 / 2 = 0.125 and t = 0.75 gives 0.875.
float inOutPower(float t, int n) {
    return t < 0.5f ? power(2.0f * t, n) / 2.0f : 1.0f - power(2.0f - 2.0f * t, n) / 2.0f;
}

// A sine of period 0.3 under an envelope that doubles every 0.1 of t. At t = 0 the formula gives
// about -0.0005 and not 0, so it relies on the caller pinning the ends.
float inElastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
}
float outElastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
}
// At t = 0.5 the sine is -1 and the envelope is 1, so both branches give 0.5 and the halves join.
float inOutElastic(float t) {
    constexpr float c = 2.0f * kPi / 4.5f;
    const float s = std::sin((20.0f * t - 11.125f) * c);
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * s / 2.0f
                    : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

// u runs from 0 to 1 in the first half and from -1 to 0 in the second; both formulas give 0.5 at
// the middle.
float inOutBack(float t) {
    constexpr float c = kBackInOut;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

// Must follow the order of Ease exactly, as a name's index is its enumeration value.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

// The first test is negated so that NaN also gives 0. Pinning matters because some formulas miss
// their ends: InExpo at 0 would give 2^-10, about 0.001.
float evaluateEase(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) / 2.0f;
        case Ease::InQuad:
            return power(t, 2);
        case Ease::OutQuad:
            return outPower(t, 2);
        case Ease::InOutQuad:
            return inOutPower(t, 2);
        case Ease::InCubic:
            return power(t, 3);
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return inOutPower(t, 3);
        case Ease::InQuart:
            return power(t, 4);
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return inOutPower(t, 4);
        case Ease::InQuint:
            return power(t, 5);
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return inOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        // With t strictly between 0 and 1 here, the values under the roots do not go negative.
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - power(2.0f - 2.0f * t, 2)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return inOutBack(t);
        case Ease::InBounce:
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // A value outside the enumeration matches no case and is treated as linear.
    return t;
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    // The bounds test turns a value outside the enumeration into "Unset" instead of reading past
    // the table.
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The match is exact, including case: "outback" finds nothing.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

void Codec<Ease>::read(const nlohmann::json& j, Ease& v, BindContext& ctx) {
    if (j.is_number_integer()) {
        // The range is tested as a double before the conversion to int, so a huge integer is
        // rejected and not wrapped into range. Accepted numbers are 0 to 31; on an error v is left
        // as it was.
        if (j.get<double>() >= 0 && j.get<double>() < kEaseCount)
            v = static_cast<Ease>(j.get<int>());
        else
            ctx.error("no ease has the number " + j.dump());
    } else if (j.is_string()) {
        if (auto e = easeFromName(j.get<std::string>()))
            v = *e;
        else
            ctx.error("unknown ease '" + j.get<std::string>() + "'");
    } else {
        detail::typeError(ctx, "an ease name or number", j);
    }
}

void Codec<LoopType>::read(const nlohmann::json& j, LoopType& v, BindContext& ctx) {
    // JSON numbers compare by value, so 0.0 and 1.0 are accepted as well, unlike for an ease.
    if (j == 0 || j == "Restart")
        v = LoopType::Restart;
    else if (j == 1 || j == "Yoyo")
        v = LoopType::Yoyo;
    else
        detail::typeError(ctx, "a loop type (\"Restart\" or \"Yoyo\")", j);
}

nlohmann::json Codec<Ease>::write(const Ease& v) {
    // Written as a name even when it was read as a number.
    return std::string(easeName(v));
}

nlohmann::json Codec<LoopType>::write(const LoopType& v) {
    return v == LoopType::Yoyo ? "Yoyo" : "Restart";
}

}  // namespace engine

#pragma once

#include "platform/core/random.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// A designer value picked at random between two bounds for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    float pick(Random& random) const { return random.range(min, max); }
};

// Written as a plain number (both bounds), [min, max] or {"min": a, "max": b}.
template <>
struct Codec<FloatRange> {
    static void read(const nlohmann::json& j, FloatRange& v, BindContext& ctx);
    static nlohmann::json write(const FloatRange& v);
    static void remap(FloatRange&, const RefRemap&) {}
};

}  // namespace engine

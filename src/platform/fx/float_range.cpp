/*
 * Reads a range from a number, a pair or a min/max object into ordered bounds, and writes it back
 * as a pair.
 */
#include "platform/fx/float_range.h"

#include <utility>

#include "platform/data/codec.h"

namespace engine {

void Codec<FloatRange>::read(const nlohmann::json& j, FloatRange& v, BindContext& ctx) {
    const nlohmann::json *low = nullptr, *high = nullptr;
    if (j.is_number()) {
        // A lone number serves as both bounds: 5 becomes [5, 5] and is written back in that form.
        low = high = &j;
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        low = &j[0];
        high = &j[1];
    } else if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max") &&
               j["min"].is_number() && j["max"].is_number()) {
        low = &j["min"];
        high = &j["max"];
    } else {
        return detail::typeError(ctx, "a number or a range [min, max]", j);
    }
    const auto min = detail::numberFor<float>(*low, ctx);
    const auto max = detail::numberFor<float>(*high, ctx);
    // `v` is assigned only once both bounds have converted, so failed input leaves its old value
    // whole.
    if (!min || !max) return;
    FloatRange r{static_cast<float>(*min), static_cast<float>(*max)};
    // A range written high-to-low still means "somewhere between the two".
    if (r.min > r.max) std::swap(r.min, r.max);
    v = r;
}

nlohmann::json Codec<FloatRange>::write(const FloatRange& v) {
    return nlohmann::json::array({v.min, v.max});
}

}  // namespace engine

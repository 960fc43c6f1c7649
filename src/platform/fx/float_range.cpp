#include "platform/fx/float_range.h"

#include <utility>

#include "platform/data/codec.h"

namespace engine {

void Codec<FloatRange>::read(const nlohmann::json& j, FloatRange& v, BindContext& ctx) {
    FloatRange r;
    if (j.is_number()) {
        r.min = r.max = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        r = {j[0].get<float>(), j[1].get<float>()};
    } else if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max") &&
               j["min"].is_number() && j["max"].is_number()) {
        r = {j["min"].get<float>(), j["max"].get<float>()};
    } else {
        return detail::typeError(ctx, "a number or a range [min, max]", j);
    }
    // A range written high-to-low still means "somewhere between the two".
    if (r.min > r.max) std::swap(r.min, r.max);
    v = r;
}

nlohmann::json Codec<FloatRange>::write(const FloatRange& v) {
    return nlohmann::json::array({v.min, v.max});
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/data/reflection_fwd.h"

namespace engine {

// Codec<V> (declared in reflection_fwd.h): how a value of type V is read
// from scene JSON, written for dumps, and remapped after a copy.
// Specialised below for every designer value type.

namespace detail {
void typeError(BindContext& ctx, const char* expected, const nlohmann::json& got);
nlohmann::json pathOf(const Object* o);

// No designer number goes beyond a million either way: scenes are a few
// thousand units across, and anything far larger is a typo that would
// overflow the layout's and the renderer's arithmetic.
inline constexpr double kNumberLimit = 1e6;

// `j` as a number within [lo, hi]; otherwise a designer error and nothing,
// so the field keeps what it had.
std::optional<double> numberIn(const nlohmann::json& j, double lo, double hi, BindContext& ctx);

// The part of the designer range that type V can hold.
template <class V>
std::optional<double> numberFor(const nlohmann::json& j, BindContext& ctx) {
    using Limits = std::numeric_limits<V>;
    return numberIn(j, std::max<double>(Limits::lowest(), -kNumberLimit),
                    std::min<double>(Limits::max(), kNumberLimit), ctx);
}
}  // namespace detail

template <class V>
struct Codec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void read(const nlohmann::json& j, V& v, BindContext& ctx) {
        if (auto n = detail::numberFor<V>(j, ctx)) v = static_cast<V>(*n);
    }
    static nlohmann::json write(const V& v) { return v; }
    static void remap(V&, const RefRemap&) {}
};

template <>
struct Codec<bool> {
    static void read(const nlohmann::json& j, bool& v, BindContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<double>() != 0.0;
        else
            detail::typeError(ctx, "true or false", j);
    }
    static nlohmann::json write(const bool& v) { return v; }
    static void remap(bool&, const RefRemap&) {}
};

// Enumerations are stored as their integer values, as designers set them.
template <class V>
struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void read(const nlohmann::json& j, V& v, BindContext& ctx) {
        if (!j.is_number_integer())
            return detail::typeError(ctx, "an enumeration value (integer)", j);
        if (auto n = detail::numberFor<std::underlying_type_t<V>>(j, ctx))
            v = static_cast<V>(static_cast<std::underlying_type_t<V>>(*n));
    }
    static nlohmann::json write(const V& v) { return static_cast<int>(v); }
    static void remap(V&, const RefRemap&) {}
};

template <>
struct Codec<std::string> {
    static void read(const nlohmann::json& j, std::string& v, BindContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            detail::typeError(ctx, "a text", j);
    }
    static nlohmann::json write(const std::string& v) { return v; }
    static void remap(std::string&, const RefRemap&) {}
};

// Vectors and colours: [x, y], [x, y, z], [r, g, b, a] (alpha may be left out).
template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void read(const nlohmann::json& j, V& v, BindContext& ctx) {
        const bool colour = N == 4 && j.is_array() && j.size() == 3;
        if (!j.is_array() || (j.size() != N && !colour)) {
            detail::typeError(ctx, N == 4 ? "a colour [r, g, b, a]" : "a vector", j);
            return;
        }
        V read = v;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return detail::typeError(ctx, "numbers", j);
            const auto n = detail::numberFor<float>(j[i], ctx);
            if (!n) return;
            read[static_cast<int>(i)] = static_cast<float>(*n);
        }
        if (colour) read[N - 1] = 1.0f;
        v = read;
    }
    static nlohmann::json write(const V& v) {
        auto out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
    static void remap(V&, const RefRemap&) {}
};

template <class T>
struct Codec<Ref<T>> {
    static void read(const nlohmann::json& j, Ref<T>& v, BindContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) return detail::typeError(ctx, "an object path", j);
        GameObject* go = ctx.resolve(j.get<std::string>());
        if (!go) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            v = go;
        } else {
            T* c = go->getComponent<T>();
            if (!c)
                ctx.error("object '" + j.get<std::string>() +
                          "' has no component of the expected kind");
            v = c;
        }
    }
    static nlohmann::json write(const Ref<T>& v) { return detail::pathOf(v.get()); }
    static void remap(Ref<T>& v, const RefRemap& map) {
        if (auto it = map.find(v.get()); it != map.end()) v = static_cast<T*>(it->second);
    }
};

template <>
struct Codec<TransformRef> {
    static void read(const nlohmann::json& j, TransformRef& v, BindContext& ctx) {
        Codec<Ref<GameObject>>::read(j, v.object(), ctx);
    }
    static nlohmann::json write(const TransformRef& v) { return detail::pathOf(v.object().get()); }
    static void remap(TransformRef& v, const RefRemap& map) {
        Codec<Ref<GameObject>>::remap(v.object(), map);
    }
};

template <>
struct Codec<Sprite> {
    static void read(const nlohmann::json& j, Sprite& v, BindContext& ctx);
    static nlohmann::json write(const Sprite& v) { return v ? nlohmann::json(v->name) : nullptr; }
    static void remap(Sprite&, const RefRemap&) {}
};

template <>
struct Codec<AudioClip> {
    static void read(const nlohmann::json& j, AudioClip& v, BindContext& ctx);
    static nlohmann::json write(const AudioClip& v) {
        return v ? nlohmann::json(v->name) : nullptr;
    }
    static void remap(AudioClip&, const RefRemap&) {}
};

template <class V>
struct Codec<std::vector<V>> {
    static void read(const nlohmann::json& j, std::vector<V>& v, BindContext& ctx) {
        if (!j.is_array()) return detail::typeError(ctx, "a list", j);
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Codec<V>::read(j[i], v[i], ctx);
    }
    static nlohmann::json write(const std::vector<V>& v) {
        auto out = nlohmann::json::array();
        for (auto& e : v) out.push_back(Codec<V>::write(e));
        return out;
    }
    static void remap(std::vector<V>& v, const RefRemap& map) {
        for (auto& e : v) Codec<V>::remap(e, map);
    }
};

// Plain designer records (a struct with a static reflect) read as JSON objects.
template <class R>
concept Record = requires(Reflector<R>& r) {
    R::reflect(r);
}
&&!std::is_base_of_v<Object, R>;

namespace detail {
void readRecord(const TypeInfo& info, void* record, const nlohmann::json& j, BindContext& ctx);
nlohmann::json writeRecord(const TypeInfo& info, const void* record);
void remapRecord(const TypeInfo& info, void* record, const RefRemap& map);
// The scene check: reports each required field of `info` that `data` leaves
// unset (missing, null, "" or []), under the field name `prefix` + name.
void checkRequired(const TypeInfo& info, const nlohmann::json& data, const std::string& prefix,
                   BindContext& ctx);
}  // namespace detail

template <Record R>
struct Codec<R> {
    static void read(const nlohmann::json& j, R& v, BindContext& ctx) {
        detail::readRecord(recordInfo<R>(), &v, j, ctx);
    }
    static nlohmann::json write(const R& v) { return detail::writeRecord(recordInfo<R>(), &v); }
    static void remap(R& v, const RefRemap& map) { detail::remapRecord(recordInfo<R>(), &v, map); }
};

}  // namespace engine

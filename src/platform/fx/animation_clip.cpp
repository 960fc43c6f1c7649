/*
 * Connects animation clips to their JSON form and samples their tracks at a given time. The
 * reflect methods name the fields, and the two codecs convert property names and key values in
 * both directions. Sampling finds its place by binary search, so a track's keys must be in time
 * order, which sortKeys establishes. Numbers are blended between neighbouring keys, while sprites
 * hold until the next key.
 */
#include "platform/fx/animation_clip.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/data/reflection.h"

namespace engine {

void AnimationKey::reflect(Reflector<AnimationKey>& r) {
    r.field("time", &AnimationKey::time);
    r.field("value", &AnimationKey::value);
    r.field("sprite", &AnimationKey::sprite);
}

void AnimationTrack::reflect(Reflector<AnimationTrack>& r) {
    r.field("path", &AnimationTrack::path);
    r.field("property", &AnimationTrack::property);
    r.field("keys", &AnimationTrack::keys);
}

void AnimationClip::reflect(Reflector<AnimationClip>& r) {
    r.field("name", &AnimationClip::name);
    r.field("length", &AnimationClip::length);
    r.field("loop", &AnimationClip::loop);
    r.field("tracks", &AnimationClip::tracks);
}

namespace {
struct PropertyName {
    AnimatedProperty property;
    std::string_view name;
};
// Both codec directions search this table, so a new property needs a row here, a larger array size
// and a mention in the error text of read.
constexpr std::array<PropertyName, 7> kPropertyNames{{
    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Fill, "fill"},
    {AnimatedProperty::Position, "position"},
    {AnimatedProperty::Anchored, "anchored"},
    {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::Alpha, "alpha"},
}};

bool earlier(const AnimationKey& a, const AnimationKey& b) {
    return a.time < b.time;
}

// The first key after `time`.
std::vector<AnimationKey>::const_iterator keyAfter(const std::vector<AnimationKey>& keys,
                                                   float time) {
    // A key exactly at `time` counts as already reached: with keys at 0, 1 and 2, time 1 returns
    // the key at 2.
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](float t, const AnimationKey& k) { return t < k.time; });
}
}  // namespace

void Codec<AnimatedProperty>::read(const nlohmann::json& j, AnimatedProperty& v, BindContext& ctx) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (const PropertyName& p : kPropertyNames)
            if (p.name == name) {
                v = p.property;
                return;
            }
    }
    // Reached for a non-string and for an unknown name alike; `v` keeps its earlier value.
    detail::typeError(ctx, "sprite, fill, position, anchored, rotation, scale or alpha", j);
}

nlohmann::json Codec<AnimatedProperty>::write(const AnimatedProperty& v) {
    for (const PropertyName& p : kPropertyNames)
        if (p.property == v) return std::string(p.name);
    return nullptr;
}

void Codec<KeyValue>::read(const nlohmann::json& j, KeyValue& v, BindContext& ctx) {
    if (j.is_number()) {
        if (auto n = detail::numberFor<float>(j, ctx))
            v = {glm::vec3(static_cast<float>(*n), 0.0f, 0.0f), 1};
        return;
    }
    const bool numbers = j.is_array() && !j.empty() && j.size() <= 3 &&
                         std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); });
    if (!numbers) return detail::typeError(ctx, "a number or a list of up to three numbers", j);
    // Filled aside and assigned at the end, so an element that fails to convert leaves `v`
    // untouched rather than half written.
    KeyValue out;
    out.size = static_cast<int>(j.size());
    for (int i = 0; i < out.size; ++i) {
        const auto n = detail::numberFor<float>(j[static_cast<size_t>(i)], ctx);
        if (!n) return;
        out.v[i] = static_cast<float>(*n);
    }
    v = out;
}

nlohmann::json Codec<KeyValue>::write(const KeyValue& v) {
    // A single component goes out as a bare number, so a key read from [5] is written back as 5.
    if (v.size == 1) return v.v.x;
    auto out = nlohmann::json::array();
    for (int i = 0; i < v.size; ++i) out.push_back(v.v[i]);
    return out;
}

void AnimationTrack::sortKeys() {
    // Stable, so keys that share a time keep their order, and the last of them is the one in force
    // from that time on.
    std::stable_sort(keys.begin(), keys.end(), earlier);
}

glm::vec3 AnimationTrack::sampleValue(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    const auto next = keyAfter(keys, time);
    if (next == keys.begin()) return keys.front().value.v;
    if (next == keys.end()) return keys.back().value.v;
    const AnimationKey& before = *(next - 1);
    // The divisor is above zero even with duplicate times, because before.time <= time <
    // next->time. Keys at 1 and 3 sampled at 1.5 give f = 0.25, so values 10 and 20 blend to 12.5.
    const float f = (time - before.time) / (next->time - before.time);
    return glm::mix(before.value.v, next->value.v, f);
}

Sprite AnimationTrack::sampleSprite(float time) const {
    if (keys.empty()) return nullptr;
    const auto next = keyAfter(keys, time);
    // Before the first key its sprite already shows; after the last key, that one stays.
    return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

float AnimationClip::duration() const {
    // A positive length wins even when keys lie beyond it; otherwise the latest key of the tracks
    // decides, and a clip without tracks lasts 0.
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const AnimationTrack& t : tracks) last = std::max(last, t.lastKeyTime());
    return last;
}

}  // namespace engine

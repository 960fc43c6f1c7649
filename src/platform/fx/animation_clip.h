#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// What a track moves on its target object.
enum class AnimatedProperty {
    Sprite,    // the Image's sprite, stepping from key to key
    Fill,      // the Image's fill amount
    Position,  // local position x, y, z
    Anchored,  // anchored position x, y
    Rotation,  // local Euler angles: z alone, or x, y, z (degrees)
    Scale,     // local scale: one number for all axes, or x, y, z
    Alpha,     // the CanvasGroup's alpha when the target has one, else the Graphic's
};

// Written by name in scene data: "sprite", "fill", "position", "anchored",
// "rotation", "scale", "alpha".
template <>
struct Codec<AnimatedProperty> {
    static void read(const nlohmann::json& j, AnimatedProperty& v, BindContext& ctx);
    static nlohmann::json write(const AnimatedProperty& v);
    static void remap(AnimatedProperty&, const RefRemap&) {}
};

// The value of a float key: one to three numbers.
struct KeyValue {
    glm::vec3 v{0.0f};
    int size = 1;
};

// Written as a number or a list of up to three numbers.
template <>
struct Codec<KeyValue> {
    static void read(const nlohmann::json& j, KeyValue& v, BindContext& ctx);
    static nlohmann::json write(const KeyValue& v);
    static void remap(KeyValue&, const RefRemap&) {}
};

// One key frame: a value for float properties, a sprite for sprite tracks.
struct AnimationKey {
    float time = 0.0f;
    KeyValue value;
    Sprite sprite;

    static void reflect(Reflector<AnimationKey>& r);
};

// Key frames for one property of the player's object ("" path) or of a
// descendant ("Hand/Finger").
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;

    // Keys in time order, as the samplers need them.
    void sortKeys();
    // Linear between the keys around `time`; held before the first and after the last.
    glm::vec3 sampleValue(float time) const;
    // The sprite of the last key at or before `time` (the first before any).
    Sprite sampleSprite(float time) const;
    // Number of values each key carries (from the first key).
    int valueSize() const { return keys.empty() ? 0 : keys.front().value.size; }
    float lastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    static void reflect(Reflector<AnimationTrack>& r);
};

// A named animation the designer plays on an AnimationPlayer.
struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 runs to the last key
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // The length, or the time of the latest key when none is given.
    float duration() const;

    static void reflect(Reflector<AnimationClip>& r);
};

}  // namespace engine

/*
 * Reads and writes typed values in the engine's store and repairs bad ones as they are read. read
 * sorts a value into absent, wrong type, out of range or usable; the bad cases go through
 * replaced, which logs and writes the correction. write stores what it is given without a range
 * check, so the range is enforced on reading and in CounterKey::add. The template bodies live
 * here, so each value type needs its instantiation at the end.
 */
#include "shell/stored_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace game {

namespace {

engine::Store& store() {
    return engine::Engine::current().store();
}

std::string shown(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return "the integer " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, *f).ptr;
        return "the number " + std::string(text, end);
    }
    return "the text \"" + std::get<std::string>(value) + "\"";
}

// The value in range nearest to `value`, or the key's fallback when it is not
// a number at all.
template <class T>
T soundValue(const StoredKey<T>& key, const T& value) {
    // NaN has to be caught before the clamp: its comparisons are all false, so std::clamp would
    // hand it back unchanged.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return key.fallback;
    }
    if constexpr (std::is_arithmetic_v<T>)
        return std::clamp(value, key.lowest, key.highest);
    else
        return value;
}

template <class T>
T replaced(const StoredKey<T>& key, const engine::PrefValue& stored, const T& sound) {
    // The message is built before the write, because `stored` refers to the store's own value,
    // which the write replaces.
    engine::log().warning("Store: \"" + key.name + "\" held " + shown(stored) +
                          ", which the game cannot use; it now holds " +
                          shown(engine::PrefValue(sound)) + ".");
    key.write(sound);
    return sound;
}

}  // namespace

int saturatingAdd(int a, std::int64_t b) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::lowest();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // Both terms fit in 33 bits, so their sum cannot overflow 64.
    b = std::clamp(b, 2 * lowest, 2 * highest);
    // With a at 2147483000 and b at 1000, the sum 2147484000 is cut to 2147483647.
    return static_cast<int>(std::clamp(std::int64_t{a} + b, lowest, highest));
}

template <class T>
T StoredKey<T>::read() const {
    const engine::PrefValue* stored = store().value(name);
    // Nothing is written for an absent key, so exists() stays false and callers can still tell
    // that it was never set.
    if (!stored) return absent();
    const T* value = std::get_if<T>(stored);
    // A value of another type is not converted: a float 12 under an integer key gives the
    // fallback, not 12.
    if (!value) return replaced(*this, *stored, fallback);
    const T sound = soundValue(*this, *value);
    // NaN differs from everything, itself included, so it is replaced too.
    if (sound == *value) return sound;
    return replaced(*this, *stored, sound);
}

template <class T>
void StoredKey<T>::write(const T& value) const {
    if constexpr (std::is_same_v<T, int>)
        store().setInt(name, value);
    else if constexpr (std::is_same_v<T, float>)
        store().setFloat(name, value);
    else
        store().setString(name, value);
}

template <class T>
bool StoredKey<T>::exists() const {
    return store().hasKey(name);
}

void CounterKey::add(std::int64_t amount) const {
    // Clamped twice, first to int and then to the key's own range. Hearts at 3 with -5 added gives
    // -2, which is stored as 0; Coins has no such floor and would keep the -2.
    write(std::clamp(saturatingAdd(read(), amount), lowest, highest));
}

// The store keeps exactly these three types.
template struct StoredKey<int>;
template struct StoredKey<float>;
template struct StoredKey<std::string>;

}  // namespace game

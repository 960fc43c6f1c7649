#pragma once

// Every key the game keeps in the persistent store, with its type, the range
// of values the game can make of it and the value a read gives when the key
// is absent. No other file spells a key: callers name one of these and read
// it at the moment of use, never caching a value across scenes.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace game {

// `a + b` held to the range of int: counters stop at the top (and bottom) of
// their type instead of wrapping round.
int saturatingAdd(int a, std::int64_t b);

// A typed stored key. The value type fixes which store operation is used; a
// read of an absent key gives absent(), the type's zero value.
//
// A stored value the game cannot use (outside lowest..highest, not a number,
// stored with another type: a damaged or edited store) reads as the nearest
// value in range, or `fallback` when there is none, and is written back so
// the store holds a sane value again; one log line tells what was replaced.
// Text keys have no range.
template <class T>
struct StoredKey {
    std::string name;
    T lowest = lowestOf();
    T highest = highestOf();
    T fallback = T{};

    T read() const;
    void write(const T& value) const;
    bool exists() const;
    static T absent() { return T{}; }

  private:
    static T lowestOf() {
        if constexpr (std::is_arithmetic_v<T>)
            return std::numeric_limits<T>::lowest();
        else
            return T{};
    }
    static T highestOf() {
        if constexpr (std::is_arithmetic_v<T>)
            return std::numeric_limits<T>::max();
        else
            return T{};
    }
};

// A counter key: add() stops at the ends of its range rather than overflowing.
struct CounterKey : StoredKey<int> {
    void add(std::int64_t amount) const;
};

using IntKey = StoredKey<int>;
using FloatKey = StoredKey<float>;
using TextKey = StoredKey<std::string>;

namespace keys {

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();

// The wallet may go below zero when a count subtracts more than it holds.
inline const CounterKey Coins{{"Coins"}};
inline const CounterKey Hearts{{"Hearts", 0, kIntMax}};
inline const CounterKey Follower{{"Follower", 0, kIntMax}};
// The coin manager's coins promised but not yet landed; negative while a
// subtracting count runs.
inline const CounterKey CoinCounter{{"CoinCounter"}};
inline const FloatKey StatusBar{"StatusBar", 0.0f, 1.0f};  // in steps of 0.2
inline const FloatKey ItemUnlockBar{"itemUnloockbar", 0.0f,
                                    kFloatMax};  // +0.2 per level, unbounded
// Completion screens since the bonus level; 4 is replaced by 0 at once.
inline const IntKey WorkingCounter{"WorkingCounter", 0, 3};
// The level the level scene opens (six levels); absent means none chosen yet.
inline const IntKey OrderIndex{"Order_index", 0, 5};
inline const IntKey ChatIndex{"Chat_index", 0, kIntMax};  // the conversation the chat scene opens
inline const TextKey Scene{"Scene"};                      // what the loading scene opens next
inline const TextKey ImageName{"ImageName"};              // prefix of the last saved screenshot
// The two volumes, 0..1, absent until the sound manager first runs (which
// writes full volume). Each key carries the other setting's word: "Sound" is
// the music volume and "Music" the effects volume.
inline const FloatKey Sound{"Sound", 0.0f, 1.0f, 1.0f};  // the background-music volume
inline const FloatKey Music{"Music", 0.0f, 1.0f, 1.0f};  // the effects and tool volume

// "Unlock_Item" directly followed by the item id in decimal: 1 when unlocked.
inline IntKey UnlockItem(int id) {
    return IntKey{"Unlock_Item" + std::to_string(id), 0, 1};
}

}  // namespace keys
}  // namespace game

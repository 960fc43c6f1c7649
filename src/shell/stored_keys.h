#pragma once

// Every key the game keeps in the persistent store, with its type and the
// value a read gives when the key is absent. No other file spells a key:
// callers name one of these and read it at the moment of use, never caching
// a value across scenes.

#include <string>

namespace game {

// A typed stored key. The value type fixes which store operation is used;
// a read of an absent key (or of a key stored with another type) gives
// absent(), the type's zero value: 0, 0.0 or the empty text.
template <class T>
struct StoredKey {
    std::string name;

    T read() const;
    void write(const T& value) const;
    bool exists() const;
    static T absent() { return T{}; }
};

using IntKey = StoredKey<int>;
using FloatKey = StoredKey<float>;
using TextKey = StoredKey<std::string>;

namespace keys {

inline const IntKey Coins{"Coins"};  // the wallet
inline const IntKey Hearts{"Hearts"};
inline const IntKey Follower{"Follower"};
inline const IntKey CoinCounter{"CoinCounter"};         // the coin manager's own running total
inline const FloatKey StatusBar{"StatusBar"};           // 0..1 in steps of 0.2
inline const FloatKey ItemUnlockBar{"itemUnloockbar"};  // +0.2 per finished level, unbounded
inline const IntKey WorkingCounter{"WorkingCounter"};   // completion screens since the bonus level
// The level the level scene opens; absent means no level was chosen yet.
inline const IntKey OrderIndex{"Order_index"};
inline const IntKey ChatIndex{"Chat_index"};  // the conversation the chat scene opens
inline const TextKey Scene{"Scene"};          // what the loading scene opens next
inline const TextKey ImageName{"ImageName"};  // prefix of the last saved screenshot
// The two volumes, 0..1, absent until the sound manager first runs. Each
// key carries the other setting's word: "Sound" is the music volume and
// "Music" the effects volume.
inline const FloatKey Sound{"Sound"};  // the background-music volume
inline const FloatKey Music{"Music"};  // the effects and tool volume

// "Unlock_Item" directly followed by the item id in decimal: 1 when unlocked.
inline IntKey UnlockItem(int id) {
    return IntKey{"Unlock_Item" + std::to_string(id)};
}

}  // namespace keys
}  // namespace game

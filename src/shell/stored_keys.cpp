#include "shell/stored_keys.h"

#include <type_traits>

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace game {

namespace {
engine::Store& store() {
    return engine::Engine::current().store();
}
}  // namespace

template <class T>
T StoredKey<T>::read() const {
    if constexpr (std::is_same_v<T, int>)
        return store().getInt(name, absent());
    else if constexpr (std::is_same_v<T, float>)
        return store().getFloat(name, absent());
    else
        return store().getString(name, absent());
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

// The store keeps exactly these three types.
template struct StoredKey<int>;
template struct StoredKey<float>;
template struct StoredKey<std::string>;

}  // namespace game

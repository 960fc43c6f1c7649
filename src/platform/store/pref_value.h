#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// One stored value: the store keeps exactly the three types the game saves.
using PrefValue = std::variant<int32_t, float, std::string>;

// What a frame changed since the last save: a value to write, or nullopt for
// a deleted key. `wipeAll` clears the saved table first (DeleteAll).
struct PrefChanges {
    bool wipeAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> entries;

    bool empty() const { return !wipeAll && entries.empty(); }
    void clear() {
        wipeAll = false;
        entries.clear();
    }
};

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine

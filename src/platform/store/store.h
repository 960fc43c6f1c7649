#pragma once
// The persistent key-value store behind the player's saved progress.

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/store/pref_value.h"

namespace engine {

class Log;
class PrefsFile;

// Typed values (32-bit integer, 32-bit float, text) by key. A write is visible
// at once and reaches the file when the frame that made it ends
// (commitFrame), all of that frame's writes in one transaction. A damaged file
// is moved aside and a fresh store started; a location that cannot be written
// leaves the store working in memory. Main thread only.
class Store {
  public:
    // An empty path keeps everything in memory.
    Store(const std::filesystem::path& file, Log& log);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A key stored with another type reads as `absent`, like a missing key.
    int getInt(std::string_view key, int absent = 0) const;
    float getFloat(std::string_view key, float absent = 0.0f) const;
    std::string getString(std::string_view key, std::string absent = "") const;

    void setInt(std::string_view key, int value) { set(key, PrefValue(int32_t{value})); }
    void setFloat(std::string_view key, float value) { set(key, PrefValue(value)); }
    void setString(std::string_view key, std::string value) {
        set(key, PrefValue(std::move(value)));
    }

    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The stored value whatever its type, or null when the key is absent.
    const PrefValue* value(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every key with its type and value: {"coins": {"type": "int", "value": 3}}.
    nlohmann::json dump() const;

    // Saves the frame's writes; a frame that wrote nothing does no work.
    void commitFrame();

    // False when the store runs in memory only (no file, or it could not be
    // opened for writing).
    bool persistent() const { return file_ != nullptr; }
    const std::filesystem::path& file() const { return fileName_; }

    // Goes on saving to `file`, a copy of this store's file, in a forked
    // process. The connection to the original file belongs to the process
    // that forked, so it is left open and untouched rather than closed.
    void continueIn(const std::filesystem::path& file);

  private:
    void set(std::string_view key, PrefValue value);
    template <class T>
    const T* find(std::string_view key) const;

    Log& log_;
    std::filesystem::path fileName_;
    std::unique_ptr<PrefsFile> file_;
    PrefMap values_;
    PrefChanges pending_;
    // After a failed save we retry now and then rather than every frame.
    int framesUntilRetry_ = 0;
    bool reportedSaveFailure_ = false;
};

}  // namespace engine

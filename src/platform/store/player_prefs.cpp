/*
 * Forwards the game's static calls to the running engine's Store, looked up anew on each call, so
 * nothing here holds a reference to it. A key saved with another type yields defaultValue; nothing
 * is converted.
 */
#include "platform/store/player_prefs.h"

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace engine {

namespace {
Store& store() {
    return Engine::current().store();
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return store().getInt(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    store().setInt(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    store().setFloat(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return store().hasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    store().deleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    store().deleteAll();
}

// Commits pending changes without waiting for the frame to end. With nothing pending it returns at
// once, and a failed write is logged, not thrown.
void PlayerPrefs::Save() {
    store().commitFrame();
}

}  // namespace engine

#pragma once
// The game's view of saved progress: the familiar static player-preferences
// calls, backed by the running engine's Store.

#include <string>

namespace engine {

class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes reach the file at the end of the frame anyway; this saves now.
    static void Save();
};

}  // namespace engine

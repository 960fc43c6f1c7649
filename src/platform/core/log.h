#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform log: every line the game writes goes to atelier.log in the
// data directory, and lines from the echo level up to standard error (the
// game keeps its console to warnings and errors unless asked for more).
// Designer errors are logged once each.
class Log {
  public:
    enum class Level { Info, Warning, Error };

    void openFile(const std::filesystem::path& file);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    void setEchoLevel(Level lowest) { echoLevel_ = lowest; }

    void info(std::string_view line) { write(Level::Info, line); }
    void warning(std::string_view line) { write(Level::Warning, line); }
    void error(std::string_view line) { write(Level::Error, line); }
    // Logs a designer error only the first time this exact text is seen.
    void designerError(std::string_view line);
    void write(Level level, std::string_view line);

    // Lines written so far (tests read them).
    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;
    // Observers see every line (the test harness and tools).
    void addObserver(std::function<void(Level, const std::string&)> fn);

  private:
    mutable std::mutex mutex_;
    std::ofstream file_;
    bool echo_ = true;
    Level echoLevel_ = Level::Info;
    std::vector<std::string> lines_;
    std::vector<std::string> seenDesignerErrors_;
    std::vector<std::function<void(Level, const std::string&)>> observers_;
};

}  // namespace engine

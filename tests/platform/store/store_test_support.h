#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace store_test {

// A data directory of its own for each test, removed afterwards.
class DataDir {
  public:
    DataDir();
    ~DataDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path prefs() const { return path_ / "prefs.sqlite3"; }
    // Every file in the directory whose name starts with `prefix`.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& prefix) const;

  private:
    std::filesystem::path path_;
};

// An engine whose store lives in `dir`, as the game starts it.
std::unique_ptr<engine::Engine> startEngine(const std::filesystem::path& dir);

// The lines the store wrote to the engine log.
std::vector<std::string> storeLines(engine::Log& log);

// Runs `body` in a forked child; returns the wait status. The child ends
// with body's return value, or however body ends it.
int runInChild(const std::function<int()>& body);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// Runs SQL directly on a database file, as another tool would.
void execSql(const std::filesystem::path& file, const std::string& sql);
int countRows(const std::filesystem::path& file, const std::string& table);

}  // namespace store_test

#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Moves a damaged store file out of the way so a fresh one can start, keeping
// it for a later rescue: `prefs.sqlite3` becomes
// `prefs.sqlite3.corrupt-20250131-142501` beside it (with `-2`, `-3`, ...
// appended when that name is taken), and its -wal and -shm companions move
// with it so they can never be replayed into the fresh file. Never overwrites
// or deletes anything. Returns the new path; throws filesystem_error.
std::filesystem::path moveAside(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now);

}  // namespace engine

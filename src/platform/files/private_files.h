#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine {

// The player's files are private: from here on every folder and file the
// game makes is readable by its owner only (0700 folders, 0600 files).
void keepNewFilesPrivate();

// Creates `folder` (and its parents) and narrows it to its owner if it is
// the player's own. False with `error` set to the reason when it cannot be made.
bool makePrivateFolder(const std::filesystem::path& folder, std::string& error);

// Creates the one folder `folder` in an existing parent for the game's own
// use, owner-only. Refuses a link or a folder someone else made there.
bool makeOwnFolder(const std::filesystem::path& folder, std::string& error);

// Writes a file whole or not at all: `write` fills a new temporary file
// beside `file` (made afresh, never through a link), which is flushed to the
// disk and renamed over `file`. A kill at any moment leaves the old file or
// the new one, never half of it. False with `error` set on any failure.
using FileWriter = std::function<bool(std::FILE* out, std::string& error)>;
bool writeFileWhole(const std::filesystem::path& file, const FileWriter& write, std::string& error);

// Writes a file that must not exist yet: refuses a file or a link already
// at that name instead of writing through it.
// Not synced to the disk: it is for copies that live only while the game runs.
bool writeNewFile(const std::filesystem::path& file, const FileWriter& write, std::string& error);

// Writes `surface` to `out` as a PNG (for the writers above).
bool writePng(SDL_Surface* surface, std::FILE* out, std::string& error);

// Writes `surface` to `out` as an uncompressed BMP, alpha kept: for copies
// the game only shows, where a PNG's compression would cost a frame.
bool writeBmp(SDL_Surface* surface, std::FILE* out, std::string& error);

}  // namespace engine

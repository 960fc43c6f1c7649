/*
 * Renames a store file and its SQLite companions to a timestamped name in the same folder. The
 * name is settled first, by probing until the main file's and both companions' new names are free;
 * only then does the renaming start, main file first, so a failure there leaves the companions
 * where they were.
 */
#include "platform/store/move_aside.h"

#include <array>
#include <ctime>
#include <string>

namespace engine {

namespace {

constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A POSIX rename silently replaces its target, so a name also counts as taken when only a
// companion holds it. symlink_status does not follow links, which makes a dangling link count too.
bool taken(const std::filesystem::path& candidate) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = candidate;
        companion += suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(companion, ignored)))
            return true;
    }
    return false;
}

std::filesystem::path freeName(const std::filesystem::path& file,
                               std::chrono::system_clock::time_point now) {
    const std::string base = file.filename().string() + ".corrupt-" + utcStamp(now);
    std::filesystem::path candidate = file.parent_path() / base;
    // Two moves within one second share the same base; the second gets base-2, built from base
    // each round so suffixes do not pile up.
    for (int n = 2; taken(candidate); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n));
    return candidate;
}

}  // namespace

std::filesystem::path moveAside(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now) {
    const std::filesystem::path target = freeName(file, now);
    std::filesystem::rename(file, target);
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path from = file;
        from += suffix;
        std::filesystem::path to = target;
        to += suffix;
        std::error_code missing;
        if (std::filesystem::exists(std::filesystem::symlink_status(from, missing)))
            std::filesystem::rename(from, to);
    }
    return target;
}

}  // namespace engine

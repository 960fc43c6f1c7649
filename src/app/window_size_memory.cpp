/*
 * Keeps one window size in a small text file; load and save share a single range check, so a size
 * that one refuses the other refuses too.
 */
#include "app/window_size_memory.h"

#include <fstream>

namespace app {

namespace {
bool plausible(glm::ivec2 size) {
    return size.x >= 90 && size.y >= 160 && size.x <= 7680 && size.y <= 7680;
}
}  // namespace

WindowSizeMemory::WindowSizeMemory(std::filesystem::path dataDir)
    : file_(std::move(dataDir) / "window-size") {}

std::optional<glm::ivec2> WindowSizeMemory::load() const {
    std::ifstream in(file_);
    glm::ivec2 size{0};
    if (!(in >> size.x >> size.y) || !plausible(size)) return std::nullopt;
    return size;
}

void WindowSizeMemory::save(glm::ivec2 size) const {
    if (!plausible(size)) return;
    // Written aside and renamed, so a kill mid-write leaves the old size.
    const auto part = file_.string() + ".part";
    {
        // The block ends the stream's life, which flushes and closes the part file before the
        // rename puts it in place.
        std::ofstream out(part, std::ios::trunc);
        if (!(out << size.x << ' ' << size.y << '\n')) return;
    }
    std::error_code ec;
    std::filesystem::rename(part, file_, ec);
}

}  // namespace app

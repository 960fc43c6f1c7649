/*
 * Works out the data folders from the executable's place, and counts them as installed only when
 * build.json is there.
 */
#include "app/install_paths.h"

#include <system_error>

namespace app {

std::optional<InstalledData> installedDataBeside(const std::filesystem::path& executable) {
    if (executable.empty()) return std::nullopt;
    // /usr/bin/atelier leads to /usr/share/beauty-atelier: the first parent drops the file name,
    // the second drops bin.
    const auto share = executable.parent_path().parent_path() / "share" / "beauty-atelier";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(share / "assets" / "scenes" / "build.json", ec))
        return std::nullopt;
    return InstalledData{share / "assets", share / "sounds"};
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace app

#pragma once

#include <filesystem>
#include <optional>

namespace app {

// Where an installed game finds its data: <prefix>/share/beauty-atelier/
// beside <prefix>/bin/atelier. A game run from its build tree has no such
// folder and keeps the asset and sound folders it was built with.
struct InstalledData {
    std::filesystem::path assets;
    std::filesystem::path sounds;
};

// The installed data folder next to `executable`, if there is one.
std::optional<InstalledData> installedDataBeside(const std::filesystem::path& executable);

// The running program's own path (empty where the system does not say).
std::filesystem::path runningExecutable();

}  // namespace app

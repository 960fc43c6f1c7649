#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>

namespace app {

// The window opens at the size the player left it at: "window-size" in the
// data directory holds "WIDTH HEIGHT" in points. A missing, damaged or
// absurd file is ignored and the default size is used.
class WindowSizeMemory {
  public:
    explicit WindowSizeMemory(std::filesystem::path dataDir);

    std::optional<glm::ivec2> load() const;
    // {0, 0} (full screen, or no window) keeps what was stored.
    void save(glm::ivec2 size) const;

  private:
    std::filesystem::path file_;
};

}  // namespace app

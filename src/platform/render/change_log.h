#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A rectangle of whole cells or pixels, from `min` up to but not including `max`.
struct GridArea {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    glm::ivec2 size() const { return glm::max(max - min, glm::ivec2(0)); }
    GridArea united(const GridArea& other) const;
    GridArea grown(int by) const { return {min - by, max + by}; }
    GridArea clampedTo(glm::ivec2 gridSize) const;
    bool operator==(const GridArea&) const = default;
};

// Which part of a grid (a picture's pixels, a mask's cells) each change
// touched, so that a reader catching up from the version it last saw redoes
// only that part. Versions only grow and are never shared by two grids. The
// latest changes are kept; a reader further behind, or holding a version
// from before this grid, is told the whole grid changed.
class ChangeLog {
  public:
    explicit ChangeLog(glm::ivec2 gridSize = glm::ivec2(0));

    uint64_t version() const { return version_; }
    glm::ivec2 gridSize() const { return gridSize_; }
    // A change over `area` (clamped to the grid) makes a new version.
    void record(const GridArea& area);
    void recordWhole() { record({glm::ivec2(0), gridSize_}); }
    // What changed after `version`: empty when that is the current one.
    GridArea changedSince(uint64_t version) const;

  private:
    struct Change {
        uint64_t version = 0;
        GridArea area;
    };
    static constexpr size_t kKept = 32;

    glm::ivec2 gridSize_;
    uint64_t version_;
    uint64_t oldestKnown_;  // every change after this version is kept
    std::array<Change, kKept> changes_{};
    size_t next_ = 0;  // where the next change goes (the ring's oldest once full)
};

}  // namespace engine

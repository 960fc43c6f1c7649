#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/change_log.h"

namespace engine {

// Which way a brush stroke works on a scratch surface.
enum class ScratchMode { Erase = 0, Restore = 1 };

// The state of a scratch surface: a grid of cells over the surface's
// rectangle, each either scratched away (the surface's own picture is gone
// there) or intact.
//
// Only cells inside the picture's shape count towards progress, so a round
// lip or face can be finished without rubbing the empty corners of its box;
// the other cells still follow every stroke, fill and clear, so the edges of
// the picture look right.
// Cells are whole: a stroke either covers a cell's centre or leaves it, so a
// full reveal is something a finger can actually reach.
class ScratchMask {
  public:
    ScratchMask() = default;
    // `cells` across and up; every cell counts until a shape is given.
    explicit ScratchMask(glm::ivec2 cells);

    glm::ivec2 cells() const { return cells_; }
    bool empty() const { return scratched_.empty(); }

    // Which cells count towards progress (row 0 at the bottom); a
    // wrong-sized shape is ignored.
    void setShape(const std::vector<bool>& counts);
    bool counts(int x, int y) const { return counted_[index(x, y)]; }
    int countedCells() const { return countedCount_; }

    bool scratched(int x, int y) const { return scratched_[index(x, y)]; }
    // Cells scratched away, counted or not.
    int scratchedCells() const { return scratchedCells_; }

    // Every cell scratched away (fill) or intact (clear).
    void fill();
    void clear();

    // One dab of the brush: an ellipse with the given radii, in cell units,
    // centred at `centre` (cell units, (0, 0) the bottom-left corner).
    // Erase scratches the cells it covers, Restore makes them intact.
    // Returns true when any cell changed.
    bool dab(glm::vec2 centre, glm::vec2 radius, ScratchMode mode);
    // Dabs along a stroke so a quick movement leaves no gaps.
    bool stroke(glm::vec2 from, glm::vec2 to, glm::vec2 radius, ScratchMode mode);

    // Share of the counted cells scratched away, 0 to 1. Exactly 0 and
    // exactly 1 at the ends.
    float scratchedShare() const;

    // Moves on every change, for readers that redraw or report.
    uint64_t revision() const { return changes_.version(); }
    // The cells changed after `revision` (x right, y up; all of them when
    // that revision is too old to tell), so a picture redoes only those.
    GridArea changedSince(uint64_t revision) const { return changes_.changedSince(revision); }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * cells_.x + x; }
    bool set(size_t i, bool on);
    // The cells one dab changed (empty when none), without recording them.
    GridArea dabCells(glm::vec2 centre, glm::vec2 radius, bool on);

    glm::ivec2 cells_{0};
    std::vector<bool> scratched_;
    std::vector<bool> counted_;
    int countedCount_ = 0;
    int scratchedCount_ = 0;
    int scratchedCells_ = 0;
    ChangeLog changes_;
};

}  // namespace engine

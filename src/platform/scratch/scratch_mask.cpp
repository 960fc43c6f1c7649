/*
 * Keeps the grid of scratched cells and the tallies that progress is read from. Strokes are broken
 * into dabs, each dab tests cell centres against an ellipse, and cell changes go through set(),
 * which keeps the tallies in step with the grid. Changed areas go to the change log, whose version
 * readers compare to learn what to redraw.
 */
#include "platform/scratch/scratch_mask.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 are raised, so (0, 5) becomes (1, 5) with 5 cells.
ScratchMask::ScratchMask(glm::ivec2 cells)
    : cells_(glm::max(cells, glm::ivec2(1))),
      scratched_(static_cast<size_t>(cells_.x) * cells_.y, false),
      counted_(scratched_.size(), true),
      countedCount_(static_cast<int>(scratched_.size())),
      changes_(cells_) {}

void ScratchMask::setShape(const std::vector<bool>& counts) {
    if (counts.size() != counted_.size()) return;
    counted_ = counts;
    countedCount_ = 0;
    // Recounted from the grid because cells may have been scratched under the earlier shape. The
    // tally of scratched cells, counted or not, does not depend on the shape and stays.
    scratchedCount_ = 0;
    for (size_t i = 0; i < counted_.size(); ++i) {
        countedCount_ += counted_[i];
        scratchedCount_ += counted_[i] && scratched_[i];
    }
    changes_.recordWhole();
}

bool ScratchMask::set(size_t i, bool on) {
    // A cell already in the wanted state must not move the tallies again, or rubbing the same spot
    // twice would count double.
    if (scratched_[i] == on) return false;
    scratched_[i] = on;
    scratchedCells_ += on ? 1 : -1;
    if (counted_[i]) scratchedCount_ += on ? 1 : -1;
    return true;
}

void ScratchMask::fill() {
    for (size_t i = 0; i < scratched_.size(); ++i) set(i, true);
    changes_.recordWhole();
}

void ScratchMask::clear() {
    for (size_t i = 0; i < scratched_.size(); ++i) set(i, false);
    changes_.recordWhole();
}

GridArea ScratchMask::dabCells(glm::vec2 centre, glm::vec2 radius, bool on) {
    // The box around the ellipse is cut to the grid, so a dab partly or wholly outside touches
    // only cells that exist.
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius.x)));
    const int x1 = std::min(cells_.x - 1, static_cast<int>(std::ceil(centre.x + radius.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius.y)));
    const int y1 = std::min(cells_.y - 1, static_cast<int>(std::ceil(centre.y + radius.y)));
    GridArea changed;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Distance from the cell's centre in units of the radius. With centre (2, 2) and
            // radius 1, cell (1, 1) gives 0.25 + 0.25 = 0.5 and is covered, while cell (3, 2)
            // gives 2.25 + 0.25 = 2.5 and is not.
            const glm::vec2 d = (glm::vec2(x + 0.5f, y + 0.5f) - centre) / radius;
            if (glm::dot(d, d) <= 1.0f && set(index(x, y), on))
                changed = changed.united({{x, y}, {x + 1, y + 1}});
        }
    }
    return changed;
}

bool ScratchMask::dab(glm::vec2 centre, glm::vec2 radius, ScratchMode mode) {
    return stroke(centre, centre, radius, mode);
}

// One change for the whole stroke, however many dabs it takes.
bool ScratchMask::stroke(glm::vec2 from, glm::vec2 to, glm::vec2 radius, ScratchMode mode) {
    // dabCells divides by the radius, so zero must stop here.
    if (empty() || radius.x <= 0.0f || radius.y <= 0.0f) return false;
    const bool on = mode == ScratchMode::Erase;
    // Dabs lie at most half the smaller radius apart, but never closer than half a cell is asked
    // for. A stroke of 10 cells with radius (4, 2) has spacing 1 and takes 10 steps.
    const float spacing = std::max(0.5f, std::min(radius.x, radius.y) * 0.5f);
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / spacing)));
    GridArea changed;
    // Starts at 1, so the first dab is one step past `from` and the last is on `to`. When both are
    // the same point, the single dab lands there.
    for (int i = 1; i <= steps; ++i)
        changed =
            changed.united(dabCells(from + (to - from) * (float(i) / float(steps)), radius, on));
    // Nothing is recorded for a stroke over cells already in the wanted state, so the revision
    // stays put.
    if (changed.empty()) return false;
    changes_.record(changed);
    return true;
}

float ScratchMask::scratchedShare() const {
    // A shape that counts no cells would otherwise divide zero by zero.
    if (countedCount_ == 0) return 0.0f;
    if (scratchedCount_ == countedCount_) return 1.0f;
    return static_cast<float>(scratchedCount_) / static_cast<float>(countedCount_);
}

}  // namespace engine

/*
 * Gives each change a fresh version and remembers its area in a ring, from which changedSince
 * builds one rectangle covering all a reader missed.
 */
#include "platform/render/change_log.h"

#include <atomic>

namespace engine {

namespace {
// One counter for every grid: a version seen on one grid never names a
// state of another that replaced it.
std::atomic<uint64_t> nextVersion{1};
}  // namespace

GridArea GridArea::united(const GridArea& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

GridArea GridArea::clampedTo(glm::ivec2 gridSize) const {
    return {glm::clamp(min, glm::ivec2(0), gridSize), glm::clamp(max, glm::ivec2(0), gridSize)};
}

ChangeLog::ChangeLog(glm::ivec2 gridSize)
    : gridSize_(gridSize), version_(nextVersion++), oldestKnown_(version_) {}

void ChangeLog::record(const GridArea& area) {
    version_ = nextVersion++;
    Change& slot = changes_[next_];
    // The overwritten change is lost, so a reader must have seen at least its version. On the 33rd
    // record the first change goes, and its version becomes the oldest that can still be answered
    // exactly.
    if (slot.version != 0) oldestKnown_ = slot.version;
    slot = {version_, area.clampedTo(gridSize_)};
    next_ = (next_ + 1) % kKept;
}

GridArea ChangeLog::changedSince(uint64_t version) const {
    if (version == version_) return {};
    if (version < oldestKnown_ || version > version_) return {glm::ivec2(0), gridSize_};
    GridArea changed;
    // Unused slots hold version 0, below any version that gets here, so they add nothing.
    for (const Change& c : changes_)
        if (c.version > version) changed = changed.united(c.area);
    return changed;
}

}  // namespace engine

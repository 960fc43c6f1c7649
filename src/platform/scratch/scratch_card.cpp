/*
 * Keeps a grid of scratched cells in step with a card's rectangle and sprite, and turns pointer
 * positions into dabs and strokes on that grid. The mask and picture are built on demand:
 * prepare() compares the current settings with those last built from, and the methods that read or
 * change the mask call it first. Positions go from screen to rectangle to fractional cells, and
 * the brush is converted to cells as well, so the mask works in its own units throughout.
 */
#include "platform/scratch/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/input/event_system.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
constexpr int kPointerIds = 10;  // mouse and fingers the window and scripts use
constexpr int kOpaque = 128;     // a cell counts when its picture is this opaque
}  // namespace

void ScratchCard::prepare() {
    const glm::vec2 size = transform().rectSize();
    const float cell = std::max(1.0f, CellSize);
    if (size == builtSize_ && cell == builtCell_ && sprite == builtSprite_ &&
        CountedInset == builtInset_ && !mask_.empty())
        return;
    // Only a new size or cell width starts a fresh mask; a new sprite or inset keeps the mask and
    // gives it a new shape.
    const bool resized = size != builtSize_ || cell != builtCell_;
    // Recorded before the picture is loaded, so a sprite that cannot be read is not tried again on
    // every call.
    builtSize_ = size, builtCell_ = cell, builtSprite_ = sprite, builtInset_ = CountedInset;

    // Rounded up so the grid covers the whole rectangle: 100 x 60 with cells of 8 gives 13 x 8.
    // The cells then share the rectangle evenly, each about 7.7 wide here.
    const glm::ivec2 cells(std::max(1, static_cast<int>(std::ceil(size.x / cell))),
                           std::max(1, static_cast<int>(std::ceil(size.y / cell))));
    if (resized || mask_.empty()) mask_ = ScratchMask(cells);
    const int height = pictureHeight();
    std::optional<SpritePixels> madeAhead = ahead_.take(sprite, height);
    picture_ = madeAhead ? std::move(*madeAhead) : loadSpritePixels(sprite, height);
    if (picture_.empty()) return;
    std::vector<bool> counts(static_cast<size_t>(cells.x) * cells.y);
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            // Each cell is judged by the picture at its centre.
            const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) / glm::vec2(cells);
            counts[static_cast<size_t>(y) * cells.x + x] = this->counts(uv, size);
        }
    mask_.setShape(counts);
}

// prepare() and PrepareAhead() both ask for this height, so a picture made ahead is the one
// prepare() looks for.
int ScratchCard::pictureHeight() const {
    return static_cast<int>(std::ceil(std::max(1.0f, transform().rectSize().y)));
}

void ScratchCard::PrepareAhead() {
    const bool built = transform().rectSize() == builtSize_ && sprite == builtSprite_ &&
                       std::max(1.0f, CellSize) == builtCell_ && !mask_.empty();
    if (!built) ahead_.start(sprite, pictureHeight());
}

bool ScratchCard::counts(glm::vec2 uv, glm::vec2 size) const {
    if (picture_.sample(uv).a < kOpaque) return false;
    if (CountedInset <= 0.0f) return true;
    // The inset as a fraction of the rectangle, each way by itself: 4 pixels on a 200 x 100 card
    // are 0.02 across and 0.04 up.
    const glm::vec2 step = CountedInset / glm::max(size, glm::vec2(1.0f));
    // Looks in eight directions; 0.7 on both axes keeps the diagonal probes at about the same
    // distance as the straight ones.
    for (const glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1),
                                glm::vec2(0, -1), glm::vec2(0.7f, 0.7f), glm::vec2(-0.7f, 0.7f),
                                glm::vec2(0.7f, -0.7f), glm::vec2(-0.7f, -0.7f)}) {
        const glm::vec2 at = uv + dir * step;
        // Beyond the rectangle counts as outside the picture, so even a fully opaque sprite has a
        // rim: with an inset of 10 on a width of 200, a cell centred at 8 probes 0.04 - 0.05 and
        // does not count.
        if (glm::any(glm::lessThan(at, glm::vec2(0.0f))) ||
            glm::any(glm::greaterThan(at, glm::vec2(1.0f))) || picture_.sample(at).a < kOpaque)
            return false;
    }
    return true;
}

void ScratchCard::FillInstantly() {
    prepare();
    if (!ResetAllowed) {
        log().designerError("scratch card " + gameObject().path() +
                            " may not be reset: fill ignored");
        return;
    }
    mask_.fill();
}

void ScratchCard::ClearInstantly() {
    prepare();
    if (!ResetAllowed) {
        log().designerError("scratch card " + gameObject().path() +
                            " may not be reset: clear ignored");
        return;
    }
    mask_.clear();
}

float ScratchCard::scratchedShare() {
    prepare();
    return mask_.scratchedShare();
}

const ScratchMask& ScratchCard::mask() {
    prepare();
    return mask_;
}

const SpritePixels& ScratchCard::picture() {
    prepare();
    return picture_;
}

bool ScratchCard::toCells(glm::vec2 screen, glm::vec2& cell) const {
    glm::vec2 local;
    if (!screenPointToLocalPointInRectangle(transform(), screen, local)) return false;
    const glm::vec4 r = transform().rect();
    // Measured from the rectangle's corner; the lower bound avoids dividing by zero on a flat
    // card. The result is not clamped, so a point outside the card gives a cell outside the grid.
    const glm::vec2 across = (local - glm::vec2(r.x, r.y)) / glm::max(glm::vec2(r.z, r.w), 1e-3f);
    cell = across * glm::vec2(mask_.cells());
    return true;
}

glm::vec2 ScratchCard::brushInCells() const {
    // A radius for each axis: 40 at scale 2 x 1 with cells of 8 gives 10 x 5 cells. A negative
    // scale gives no brush at all.
    return glm::max(BrushSize * BrushScale / std::max(1.0f, builtCell_), glm::vec2(0.0f));
}

void ScratchCard::ScratchAt(glm::vec2 screenFrom, glm::vec2 screenTo) {
    prepare();
    glm::vec2 from, to;
    if (!toCells(screenFrom, from) || !toCells(screenTo, to)) return;
    if (from == to)
        mask_.dab(to, brushInCells(), Mode);
    else
        mask_.stroke(from, to, brushInCells(), Mode);
}

// A pointer rubs while it is held over the card; the stroke from its last
// place keeps a quick rub free of gaps.
void ScratchCard::Update() {
    prepare();
    EventSystem& input = Engine::current().input();
    for (int id = 0; id < kPointerIds; ++id) {
        const glm::vec2 screen = input.pointerPosition(id);
        glm::vec2 cell;
        if (!input.isPointerDown(id) || !rectangleContainsScreenPoint(transform(), screen) ||
            !toCells(screen, cell)) {
            // Forgotten once the pointer lifts or leaves, so that coming back starts with a dab
            // and not with a stroke from where it left.
            lastCell_.erase(id);
            continue;
        }
        // A pointer new to the card dabs, one that moved strokes, and one held still leaves the
        // mask alone.
        const auto last = lastCell_.find(id);
        if (last == lastCell_.end())
            mask_.dab(cell, brushInCells(), Mode);
        else if (last->second != cell)
            mask_.stroke(last->second, cell, brushInCells(), Mode);
        lastCell_[id] = cell;
    }
}

void ScratchCard::afterClone(const Component&) {
    // No real rectangle has this size, so the clone's next prepare() starts a fresh mask and does
    // not keep the original's scratches.
    builtSize_ = glm::vec2(-1.0f);
    ahead_ = {};
    lastCell_.clear();
}

void ScratchCard::reflect(Reflector<ScratchCard>& r) {
    r.field("Mode", &ScratchCard::Mode);
    r.field("sprite", &ScratchCard::sprite);
    r.field("BrushSize", &ScratchCard::BrushSize);
    r.field("BrushScale", &ScratchCard::BrushScale);
    r.field("CellSize", &ScratchCard::CellSize);
    r.field("CountedInset", &ScratchCard::CountedInset);
    r.field("ResetAllowed", &ScratchCard::ResetAllowed);
    r.operation("FillInstantly", &ScratchCard::FillInstantly);
    r.operation("ClearInstantly", &ScratchCard::ClearInstantly);
    r.operation("SetResetAllowed", &ScratchCard::SetResetAllowed);
}

ATELIER_REGISTER(ScratchCard)

}  // namespace engine

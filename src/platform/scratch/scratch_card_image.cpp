#include "platform/scratch/scratch_card_image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/ui/draw_order.h"

namespace engine {

namespace {
// How much of the picture shows at a point across the mask (0..1 each way):
// the four nearest cells blended, so cell edges do not show as steps.
float visibility(const ScratchMask& mask, glm::vec2 across) {
    const glm::ivec2 n = mask.cells();
    const glm::vec2 p = across * glm::vec2(n) - 0.5f;
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const float fx = p.x - x0, fy = p.y - y0;
    auto shown = [&](int x, int y) {
        x = std::clamp(x, 0, n.x - 1), y = std::clamp(y, 0, n.y - 1);
        return mask.scratched(x, y) ? 0.0f : 1.0f;
    };
    const float bottom = shown(x0, y0) * (1 - fx) + shown(x0 + 1, y0) * fx;
    const float top = shown(x0, y0 + 1) * (1 - fx) + shown(x0 + 1, y0 + 1) * fx;
    return bottom * (1 - fy) + top * fy;
}

constexpr int kPlainScale = 4;  // pixels a mask cell gets when there is no picture
}  // namespace

ScratchCard* ScratchCardImage::findCard() const {
    if (card) return card.get();
    return gameObject().getComponent<ScratchCard>();
}

const PixelBuffer* ScratchCardImage::composed() const {
    ScratchCard* c = findCard();
    if (!c) return nullptr;
    const ScratchMask& mask = c->mask();
    const SpritePixels& picture = c->picture();
    const glm::ivec2 size =
        picture.empty() ? mask.cells() * kPlainScale : glm::ivec2(picture.width, picture.height);
    const bool same = cache_.pixels && cache_.pixels->width() == size.x &&
                      cache_.pixels->height() == size.y && cache_.mask == &mask &&
                      cache_.picture == picture.pixels.data();
    if (same && cache_.revision == mask.revision()) return cache_.pixels.get();

    if (!same) cache_.pixels = std::make_shared<PixelBuffer>(size.x, size.y);
    const GridArea area = same ? pixelsOf(mask.changedSince(cache_.revision), mask.cells(), size)
                               : GridArea{glm::ivec2(0), size};
    compose(*cache_.pixels, picture, mask, area);
    cache_.revision = mask.revision();
    cache_.mask = &mask;
    cache_.picture = picture.pixels.data();
    return cache_.pixels.get();
}

// The pixels whose look depends on the given cells: each pixel blends the
// four cells nearest its centre, so a cell reaches half a cell past its edge.
GridArea ScratchCardImage::pixelsOf(const GridArea& cells, glm::ivec2 cellCount, glm::ivec2 size) {
    if (cells.empty()) return {};
    const glm::vec2 perCell = glm::vec2(size) / glm::vec2(cellCount);
    const glm::ivec2 lo(glm::floor(glm::vec2(cells.min - 1) * perCell));
    const glm::ivec2 hi(glm::ceil(glm::vec2(cells.max + 1) * perCell));
    // The mask counts rows from the bottom, the buffer from the top.
    return GridArea{{lo.x, size.y - hi.y}, {hi.x, size.y - lo.y}}.clampedTo(size);
}

void ScratchCardImage::compose(PixelBuffer& out, const SpritePixels& picture,
                               const ScratchMask& mask, const GridArea& area) {
    if (area.empty()) return;
    const glm::ivec2 size(out.width(), out.height());
    // A card wholly intact or wholly scratched (as it comes on, after a fill
    // or clear) needs no blending of cells.
    const int scratched = mask.scratchedCells();
    const bool uniform = scratched == 0 || scratched == mask.cells().x * mask.cells().y;
    const float wholeCard = scratched == 0 ? 1.0f : 0.0f;
    for (int y = area.min.y; y < area.max.y; ++y) {
        // The buffer runs top to bottom, the mask and the picture bottom to top.
        const int up = size.y - 1 - y;
        for (int x = area.min.x; x < area.max.x; ++x) {
            const glm::vec2 across((x + 0.5f) / size.x, (up + 0.5f) / size.y);
            glm::u8vec4 px = picture.empty() ? glm::u8vec4(255)
                                             : picture.pixels[static_cast<size_t>(up) * size.x + x];
            const float shown = uniform ? wholeCard : visibility(mask, across);
            px.a = static_cast<uint8_t>(std::lround(px.a * shown));
            out.at(x, y) = px;
        }
    }
    out.touch(area);
}

void ScratchCardImage::draw(Painter& painter, const DrawEntry& entry) const {
    const PixelBuffer* pixels = composed();
    if (!pixels) return;
    glm::vec4 colour = color * entry.tint;
    colour.a = entry.alpha * entry.tint.a;
    painter.drawPixels(*pixels, ScreenQuad::of(transform()), colour);
}

void ScratchCardImage::reflect(Reflector<ScratchCardImage>& r) {
    reflectGraphic(r);
    r.field("card", &ScratchCardImage::card);
}

ATELIER_REGISTER(ScratchCardImage)

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

#include "platform/data/reflection_fwd.h"
#include "platform/render/painter.h"
#include "platform/scratch/scratch_card.h"
#include "platform/ui/graphic.h"

namespace engine {

// Draws a scratch card's picture where it has not been scratched away, with
// soft edges between cells, tinted by the graphic's colour. Without a sprite
// the card shows as a plain colour. It draws whether or not the card is
// enabled: a disabled card still shows, it just does not take rubbing.
class ScratchCardImage : public Graphic {
  public:
    Ref<ScratchCard> card;  // the card on this object when empty

    void draw(Painter& painter, const DrawEntry& entry) const override;
    // The picture as it stands now (rebuilt only when the card changed).
    const PixelBuffer* composed() const;

    void afterClone(const Component&) override { cache_ = {}; }

    static void reflect(Reflector<ScratchCardImage>& r);

    // The buffer's pixels (rows top to bottom) that show the given mask cells.
    static GridArea pixelsOf(const GridArea& cells, glm::ivec2 cellCount, glm::ivec2 size);

  private:
    ScratchCard* findCard() const;
    // Redraws `area` of the picture from the mask (rows top to bottom).
    static void compose(PixelBuffer& out, const SpritePixels& picture, const ScratchMask& mask,
                        const GridArea& area);
    struct Cache {
        std::shared_ptr<PixelBuffer> pixels;
        uint64_t revision = 0;
        const ScratchMask* mask = nullptr;
        const void* picture = nullptr;
    };
    mutable Cache cache_;
};

}  // namespace engine

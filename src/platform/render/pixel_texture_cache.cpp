/*
 * Keeps a streaming texture for each drawn pixel buffer, keyed by the buffer's id. texture() makes
 * the texture, or remakes it when the size differs, and upload() then brings it to the buffer's
 * version. endFrame() advances the frame count that dates the entries and drops those long unused.
 * The destructor frees the remaining textures, so the SDL renderer must outlive the cache.
 */
#include "platform/render/pixel_texture_cache.h"

#include "platform/render/draw_list.h"

namespace engine {

namespace {
constexpr long kUnusedFrames = 120;
}

PixelTextureCache::~PixelTextureCache() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PixelTextureCache::texture(const PixelBuffer& pixels) {
    Entry& e = entries_[pixels.id()];
    e.lastUsed = frame_;
    if (e.texture && (e.width != pixels.width() || e.height != pixels.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        ++textures_;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      pixels.width(), pixels.height());
        // The entry stays with a null texture, so the next call tries again.
        if (!e.texture) return nullptr;
        stampNewTexture(e.texture);
        ++textures_;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.width = pixels.width(), e.height = pixels.height();
        // Version 0 marks a texture with nothing uploaded yet, which makes upload() send the whole
        // buffer.
        e.version = 0;
    }
    if (e.version != pixels.version()) upload(pixels, e);
    return e.texture;
}

// A texture that holds an earlier version gets only the pixels touched
// since; a new one gets them all.
void PixelTextureCache::upload(const PixelBuffer& pixels, Entry& e) {
    const GridArea area = e.version == 0 ? GridArea{glm::ivec2(0), {e.width, e.height}}
                                         : pixels.changedSince(e.version);
    e.version = pixels.version();
    if (area.empty()) return;
    const SDL_Rect rect{area.min.x, area.min.y, area.size().x, area.size().y};
    // Points at the first touched pixel, while the pitch stays a full buffer row: in a buffer 10
    // wide, an area at (3, 2) starts at pixel 23 with a pitch of 40 bytes.
    const glm::u8vec4* first = pixels.data() + size_t(area.min.y) * e.width + area.min.x;
    SDL_UpdateTexture(e.texture, &rect, first, e.width * 4);
    ++uploads_;
}

void PixelTextureCache::endFrame() {
    ++frame_;
    // Sweeping every 60th frame means an unused entry goes 121 to 180 frames after its last use.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
            ++textures_;
        } else {
            ++it;
        }
}

}  // namespace engine

#include "platform/scratch/sprite_pixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace engine {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr decode(const SpriteData& sprite, int height) {
    SDL_RWops* rw = SDL_RWFromFile(sprite.file.string().c_str(), "rb");
    if (!rw) return nullptr;
    const std::string ext = sprite.file.extension().string();
    SDL_Surface* raw =
        ext == ".svg" ? IMG_LoadSizedSVG_RW(rw, 0, std::max(1, height)) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return rgba;
}
}  // namespace

glm::u8vec4 SpritePixels::sample(glm::vec2 uv) const {
    if (empty()) return glm::u8vec4(0);
    const int x = std::clamp(static_cast<int>(uv.x * width), 0, width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * height), 0, height - 1);
    return pixels[static_cast<size_t>(y) * width + x];
}

SpritePixels loadSpritePixels(const Sprite& sprite, int height, std::string* problem) {
    SpritePixels out;
    if (!sprite || sprite->missing || sprite->file.empty()) return out;
    SurfacePtr s = decode(*sprite, height);
    if (!s) {
        const std::string line = "sprite '" + sprite->name +
                                 "' could not be read for a scratch surface (" + IMG_GetError() +
                                 ")";
        if (problem)
            *problem = line;
        else if (Engine::exists())
            log().designerError(line);
        return out;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s.get());
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        // Surfaces run top to bottom; the UI runs bottom to top.
        auto* dest = &out.pixels[static_cast<size_t>(s->h - 1 - y) * s->w];
        for (int x = 0; x < s->w; ++x)
            dest[x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(s.get());
    return out;
}

}  // namespace engine

#include "platform/render/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"

namespace engine {

namespace {

constexpr int kMinHeight = 8;
constexpr int kMaxSide = 4096;
// A size nobody drew for this many frames is freed.
constexpr long kUnusedFrames = 600;

void designerError(const std::string& line) {
    if (Engine::exists()) log().designerError(line);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* target) : target_(target) {}

SpriteCache::~SpriteCache() {
    clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

int SpriteCache::stepFor(float pixelHeight) {
    const float h = std::clamp(pixelHeight, float(kMinHeight), float(kMaxSide));
    return int(std::ceil(std::log(h) / std::log(kStepRatio) - 1e-4f));
}

int SpriteCache::heightOf(int step) {
    return std::clamp(int(std::ceil(std::pow(kStepRatio, float(step)) - 1e-3f)), kMinHeight,
                      kMaxSide);
}

SDL_Texture* SpriteCache::upload(SDL_Surface* surface, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    return t;
}

SDL_Texture* SpriteCache::placeholder() {
    if (placeholder_) return placeholder_;
    // A magenta and white checker, 4 x 4 squares: nobody mistakes it for art.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px[y * (s->pitch / 4) + x] = (x + y) % 2 ? white : magenta;
    placeholder_ = upload(s, SDL_ScaleModeNearest);
    return placeholder_;
}

SpriteCache::Entry& SpriteCache::entryFor(const Sprite& sprite) {
    Entry& e = entries_[sprite.get()];
    if (e.loaded && e.owner.expired()) {
        for (auto& [step, s] : e.sized) SDL_DestroyTexture(s.texture);
        if (e.fixed) SDL_DestroyTexture(e.fixed);
        e = Entry{};
    }
    if (!e.loaded) {
        e.owner = sprite;
        load(*sprite, e);
    }
    return e;
}

void SpriteCache::reportBroken(const SpriteData& sprite, const std::string& why) {
    designerError("sprite '" + sprite.name + "' " + why + "; drawn as a placeholder");
}

void SpriteCache::load(const SpriteData& sprite, Entry& e) {
    e.loaded = true;
    if (sprite.missing || sprite.file.empty()) {
        e.broken = true;
        reportBroken(sprite, "is missing");
        return;
    }
    std::ifstream in(sprite.file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    e.bytes = bytes.str();
    std::string ext = sprite.file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    e.svg = ext == ".svg";
    if (!in || e.bytes.empty()) {
        e.broken = true;
        reportBroken(sprite, "could not be read");
        return;
    }
    if (e.svg) {
        // nanosvg accepts almost anything; a file without an <svg> root is broken.
        if (e.bytes.find("<svg") == std::string::npos) {
            e.broken = true;
            reportBroken(sprite, "is not an SVG picture");
        }
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    e.bytes.clear();
    if (s) e.fixed = upload(s, SDL_ScaleModeLinear);
    if (!e.fixed) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be decoded (") + IMG_GetError() + ")");
    }
}

SDL_Texture* SpriteCache::rasterise(const SpriteData& sprite, Entry& e, int step) {
    int height = heightOf(step);
    // Keep very wide pictures within the texture limit too.
    const float aspect = sprite.nativeSize.y > 0 ? sprite.nativeSize.x / sprite.nativeSize.y : 1.0f;
    if (height * aspect > kMaxSide) height = std::max(1, int(kMaxSide / aspect));
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, height);
    SDL_RWclose(rw);
    SDL_Texture* t = nullptr;
    if (s && s->w > 0 && s->h > 0)
        t = upload(s, SDL_ScaleModeLinear);
    else if (s)
        SDL_FreeSurface(s);
    if (!t) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be drawn (") + IMG_GetError() + ")");
    }
    return t;
}

SDL_Texture* SpriteCache::texture(const Sprite& sprite, float pixelHeight, bool* isPlaceholder) {
    if (isPlaceholder) *isPlaceholder = false;
    if (!sprite) return nullptr;
    Entry& e = entryFor(sprite);
    if (!e.broken && !e.svg) return e.fixed;
    if (!e.broken) {
        const int step = stepFor(pixelHeight);
        Sized& sized = e.sized[step];
        sized.lastUsed = frame_;
        if (!sized.texture) sized.texture = rasterise(*sprite, e, step);
        if (sized.texture) return sized.texture;
        e.sized.erase(step);
    }
    if (isPlaceholder) *isPlaceholder = true;
    return placeholder();
}

void SpriteCache::endFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto& [key, e] : entries_)
        for (auto it = e.sized.begin(); it != e.sized.end();)
            if (frame_ - it->second.lastUsed > kUnusedFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = e.sized.erase(it);
            } else {
                ++it;
            }
}

void SpriteCache::clear() {
    for (auto& [key, e] : entries_) {
        for (auto& [step, s] : e.sized) SDL_DestroyTexture(s.texture);
        if (e.fixed) SDL_DestroyTexture(e.fixed);
    }
    entries_.clear();
}

size_t SpriteCache::textureCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.sized.size() + (e.fixed ? 1 : 0);
    return n;
}

}  // namespace engine

#include "platform/render/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

void designerError(const std::string& line) {
    if (Engine::exists()) log().designerError(line);
}

glm::ivec2 wholePixels(glm::vec2 pixels) {
    return glm::clamp(glm::ivec2(glm::round(pixels)), glm::ivec2(1), glm::ivec2(kMaxSide));
}

size_t bytesOf(glm::ivec2 size) {
    return size_t(size.x) * size_t(size.y) * 4;
}

bool close(glm::ivec2 a, glm::ivec2 b) {
    const glm::ivec2 d = glm::abs(a - b);
    return d.x <= SpriteCache::kTolerancePixels && d.y <= SpriteCache::kTolerancePixels;
}

// `s` resampled to exactly `size` (bilinear), or `s` itself when it already is.
SDL_Surface* resampled(SDL_Surface* s, glm::ivec2 size) {
    if (!s || (s->w == size.x && s->h == size.y)) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, s->format->format);
    if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    return out;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* target) : target_(target) {}

SpriteCache::~SpriteCache() {
    clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

SDL_Texture* SpriteCache::upload(SDL_Surface* surface, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, surface);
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
    SDL_FreeSurface(s);
    return placeholder_;
}

void SpriteCache::release(Entry& e) {
    for (Sized& s : e.sized) {
        SDL_DestroyTexture(s.texture);
        bytes_ -= bytesOf(s.size);
        ++evictions_;
    }
    if (e.source) {
        bytes_ -= bytesOf({e.source->w, e.source->h});
        SDL_FreeSurface(e.source);
    }
    e = Entry{};
}

SpriteCache::Entry& SpriteCache::entryFor(const Sprite& sprite) {
    Entry& e = entries_[sprite.get()];
    if (e.loaded && e.owner.expired()) release(e);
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
    e.source = IMG_Load_RW(rw, 1);
    e.bytes.clear();
    if (!e.source) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be decoded (") + IMG_GetError() + ")");
        return;
    }
    bytes_ += bytesOf({e.source->w, e.source->h});
}

SpriteCache::Sized* SpriteCache::find(Entry& e, glm::ivec2 size) {
    for (Sized& s : e.sized)
        if (close(s.size, size)) return &s;
    return nullptr;
}

// The made size to scale meanwhile: the smallest one at least as tall
// (shrinking keeps detail), else the tallest.
SpriteCache::Sized* SpriteCache::nearest(Entry& e, glm::ivec2 size) {
    Sized* best = nullptr;
    for (Sized& s : e.sized) {
        if (!best) {
            best = &s;
            continue;
        }
        const bool covers = s.size.y >= size.y, bestCovers = best->size.y >= size.y;
        if (covers != bestCovers ? covers
            : covers             ? s.size.y < best->size.y
                                 : s.size.y > best->size.y)
            best = &s;
    }
    return best;
}

// What to scale meanwhile while `size` has not held for long: the nearest
// size made, unless it would blur. Null when `size` should be made now.
SpriteCache::Sized* SpriteCache::standIn(Entry& e, glm::ivec2 size) {
    if (settled(e, size)) return nullptr;
    Sized* s = nearest(e, size);
    if (!s || float(size.y) > float(s->size.y) * kMostUpscale ||
        float(size.x) > float(s->size.x) * kMostUpscale)
        return nullptr;
    return s;
}

// True once `size` has been asked for in every frame for kSettleFrames.
bool SpriteCache::settled(Entry& e, glm::ivec2 size) {
    std::erase_if(e.pending, [&](const Pending& p) { return p.lastAsked < frame_ - 1; });
    for (Pending& p : e.pending)
        if (close(p.size, size)) {
            p.lastAsked = frame_;
            return frame_ - p.since >= kSettleFrames;
        }
    e.pending.push_back({size, frame_, frame_});
    return false;
}

SDL_Surface* SpriteCache::draw(Entry& e, glm::ivec2 size) {
    if (!e.svg) return resampled(e.source, size);
    // nanosvg scales both ways alike: rasterise at the height, then stretch
    // the width when the picture is drawn out of its own shape.
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, size.y);
    SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    if (std::abs(s->w - size.x) <= kTolerancePixels) return s;
    SDL_Surface* out = resampled(s, size);
    SDL_FreeSurface(s);
    return out;
}

SpriteCache::Sized* SpriteCache::make(const SpriteData& sprite, Entry& e, glm::ivec2 size) {
    SDL_Surface* s = draw(e, size);
    SDL_Texture* t = s ? upload(s, SDL_ScaleModeLinear) : nullptr;
    const glm::ivec2 made = s ? glm::ivec2(s->w, s->h) : glm::ivec2(0);
    if (s && s != e.source) SDL_FreeSurface(s);
    if (!t) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be drawn (") + IMG_GetError() + ")");
        return nullptr;
    }
    ++makes_;
    bytes_ += bytesOf(made);
    std::erase_if(e.pending, [&](const Pending& p) { return close(p.size, size); });
    e.sized.push_back({made, t, frame_});
    evictToBudget();
    return &e.sized.back();
}

SpriteCache::Drawn SpriteCache::texture(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return {};
    Entry& e = entryFor(sprite);
    if (!e.broken) {
        const glm::ivec2 want = wholePixels(pixels);
        Sized* s = find(e, want);
        if (!s) s = scalesWhileSizeChanges_ ? standIn(e, want) : nullptr;
        const bool exact = !s || close(s->size, want);
        if (!s) s = make(*sprite, e, want);
        if (s) {
            s->lastUsed = frame_;
            return {s->texture, s->size, exact};
        }
    }
    return {placeholder(), {4, 4}, false, true};
}

bool SpriteCache::prepare(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return true;
    Entry& e = entryFor(sprite);
    const glm::ivec2 want = wholePixels(pixels);
    if (e.broken || find(e, want)) return true;
    if (bytes_ + bytesOf(want) > budget_) return false;
    if (Sized* made = make(*sprite, e, want)) made->lastUsed = frame_ - 1;  // not drawn yet
    return true;
}

// Frees the least recently drawn sizes while over budget; never one drawn
// this frame, so a frame that needs more than the budget still draws.
void SpriteCache::evictToBudget() {
    while (bytes_ > budget_) {
        Entry* oldestEntry = nullptr;
        size_t oldest = 0;
        for (auto& [key, e] : entries_)
            for (size_t i = 0; i < e.sized.size(); ++i)
                if (e.sized[i].lastUsed < frame_ &&
                    (!oldestEntry || e.sized[i].lastUsed < oldestEntry->sized[oldest].lastUsed)) {
                    oldestEntry = &e;
                    oldest = i;
                }
        if (!oldestEntry) return;
        Sized& s = oldestEntry->sized[oldest];
        SDL_DestroyTexture(s.texture);
        bytes_ -= bytesOf(s.size);
        ++evictions_;
        oldestEntry->sized.erase(oldestEntry->sized.begin() + long(oldest));
    }
}

void SpriteCache::endFrame() {
    evictToBudget();
    ++frame_;
}

void SpriteCache::clear() {
    for (auto& [key, e] : entries_) release(e);
    entries_.clear();
}

size_t SpriteCache::textureCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.sized.size();
    return n;
}

}  // namespace engine

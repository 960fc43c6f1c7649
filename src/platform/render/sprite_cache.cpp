#include "platform/render/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

void designerError(const std::string& line) {
    if (Engine::exists()) log().designerError(line);
}

glm::ivec2 wholePixels(glm::vec2 pixels) {
    return glm::clamp(glm::ivec2(glm::round(pixels)), glm::ivec2(1), glm::ivec2(kMaxSide));
}

// Where a picture shows anything, with a clear pixel of margin so that a
// texture filtered when scaled fades out at its edge as the whole one does.
// The whole picture when its border is too thin to be worth cutting.
SDL_Rect shownPart(SDL_Surface* s) {
    const SDL_Rect whole{0, 0, s->w, s->h};
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) return whole;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return whole;
    const Uint32 amask = s->format->Amask;
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          size_t(y) * size_t(s->pitch));
        int x = 0;
        while (x < s->w && !(row[x] & amask)) ++x;
        if (x == s->w) continue;
        int last = s->w - 1;
        while (!(row[last] & amask)) --last;
        left = std::min(left, x), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (right < 0) return {0, 0, 1, 1};  // wholly clear: one clear pixel
    left = std::max(0, left - 1), top = std::max(0, top - 1);
    right = std::min(s->w - 1, right + 1), bottom = std::min(s->h - 1, bottom + 1);
    const SDL_Rect part{left, top, right - left + 1, bottom - top + 1};
    // A border of a tenth of the picture or less is kept: cutting it saves little.
    return long(part.w) * part.h * 10 > long(s->w) * s->h * 9 ? whole : part;
}

size_t bytesOf(glm::ivec2 size) {
    return size_t(size.x) * size_t(size.y) * 4;
}

bool close(glm::ivec2 a, glm::ivec2 b) {
    const glm::ivec2 d = glm::abs(a - b);
    return d.x <= SpriteCache::kTolerancePixels && d.y <= SpriteCache::kTolerancePixels;
}

// `s` resampled to exactly `size` (bilinear), or `s` itself when it already is.
// SDL stretches only 32-bit pixels, so a picture without alpha (a photo)
// is widened to 32 bits first.
SDL_Surface* resampled(SDL_Surface* s, glm::ivec2 size) {
    if (!s || (s->w == size.x && s->h == size.y)) return s;
    SDL_Surface* wide = s->format->BytesPerPixel == 4
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!wide) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, wide->format->format);
    if (out && SDL_SoftStretchLinear(wide, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (wide != s) SDL_FreeSurface(wide);
    return out;
}

// The SVG drawn at `size`. nanosvg scales both ways alike: it rasterises at
// the height, and the width is stretched when the picture is drawn out of
// its own shape. Safe on any thread.
SDL_Surface* rasterise(const std::string& svg, glm::ivec2 size) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, size.y);
    SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    if (std::abs(s->w - size.x) <= SpriteCache::kTolerancePixels) return s;
    SDL_Surface* out = resampled(s, size);
    SDL_FreeSurface(s);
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
    stampNewTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    return t;
}

// The texture of the `held` part of a picture (all of it or the part inside its clear border).
SDL_Texture* SpriteCache::uploadPart(SDL_Surface* surface, const SDL_Rect& held) {
    if (held.x == 0 && held.y == 0 && held.w == surface->w && held.h == surface->h)
        return upload(surface, SDL_ScaleModeLinear);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
    auto* first = static_cast<Uint8*>(surface->pixels) + size_t(held.y) * size_t(surface->pitch) +
                  size_t(held.x) * surface->format->BytesPerPixel;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(first, held.w, held.h, 32,
                                                           surface->pitch, surface->format->format);
    SDL_Texture* t = part ? upload(part, SDL_ScaleModeLinear) : nullptr;
    if (part) SDL_FreeSurface(part);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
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
        bytes_ -= s.bytes;
        ++evictions_;
    }
    releaseSource(e);
    e = Entry{};
}

SpriteCache::Entry& SpriteCache::entryFor(const Sprite& sprite) {
    Entry& e = entries_[sprite.get()];
    if (e.loaded && e.owner.expired()) release(e);
    if (!e.loaded) {
        e.owner = sprite;
        e.generation = ++generations_;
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
    std::string ext = sprite.file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    e.svg = ext == ".svg";
    const std::optional<std::string> read = readFile(sprite, e);
    if (!read) return;
    const std::string& bytes = *read;
    if (e.svg) {
        // nanosvg accepts almost anything; a file without an <svg> root is broken.
        if (bytes.find("<svg") == std::string::npos) {
            e.broken = true;
            reportBroken(sprite, "is not an SVG picture");
        }
        e.bytes = std::make_shared<const std::string>(bytes);
        return;
    }
    decode(sprite, e, bytes);
}

// A picture file's pixels, kept until a size is made from them.
bool SpriteCache::decode(const SpriteData& sprite, Entry& e, const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    e.source = IMG_Load_RW(rw, 1);
    if (!e.source) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be decoded (") + IMG_GetError() + ")");
        return false;
    }
    bytes_ += bytesOf({e.source->w, e.source->h});
    return true;
}

// A picture's pixels are read again for another size: kept, they would sit
// outside the budget's reach (the selfie looks and photo prints are
// pictures, tens of megabytes of them in the makeover).
bool SpriteCache::decodeAgain(const SpriteData& sprite, Entry& e) {
    const std::optional<std::string> bytes = readFile(sprite, e);
    return bytes && decode(sprite, e, *bytes);
}

// The sprite's whole file; nothing, with the sprite marked broken, when it
// could not be read.
std::optional<std::string> SpriteCache::readFile(const SpriteData& sprite, Entry& e) {
    std::ifstream in(sprite.file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    if (!in || read.str().empty()) {
        e.broken = true;
        reportBroken(sprite, "could not be read");
        return std::nullopt;
    }
    return std::move(read).str();
}

void SpriteCache::releaseSource(Entry& e) {
    if (!e.source) return;
    bytes_ -= bytesOf({e.source->w, e.source->h});
    SDL_FreeSurface(e.source);
    e.source = nullptr;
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

// What to scale meanwhile while `size` is not made: the nearest size made.
// Once `size` has held for a while, or at once when scaling would blur, the
// worker is asked for it. Null when `size` should be made now.
SpriteCache::Sized* SpriteCache::standIn(const SpriteData& sprite, Entry& e, glm::ivec2 size) {
    Sized* s = nearest(e, size);
    if (!s || onWorker(e, size)) return s;
    const bool blurs = float(size.y) > float(s->size.y) * kMostUpscale ||
                       float(size.x) > float(s->size.x) * kMostUpscale;
    if (!settled(e, size) && !blurs) return s;
    if (!e.svg) return nullptr;  // resampling a PNG is quick: made now
    orderFromWorker(sprite, e, size);
    return s;
}

bool SpriteCache::onWorker(const Entry& e, glm::ivec2 size) const {
    return std::any_of(e.onWorker.begin(), e.onWorker.end(),
                       [&](glm::ivec2 s) { return close(s, size); });
}

void SpriteCache::orderFromWorker(const SpriteData& sprite, Entry& e, glm::ivec2 size) {
    std::erase_if(e.pending, [&](const Pending& p) { return close(p.size, size); });
    e.onWorker.push_back(size);
    const uint64_t ticket = worker_.submit([svg = e.bytes, size] { return rasterise(*svg, size); });
    orders_[ticket] = {&sprite, e.generation, size};
    orderedBytes_ += bytesOf(size);
}

bool SpriteCache::orderAhead(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return true;
    Entry& e = entryFor(sprite);
    const glm::ivec2 want = wholePixels(pixels);
    if (e.broken || !e.svg || find(e, want) || onWorker(e, want)) return true;
    if (bytes_ + orderedBytes_ + bytesOf(want) > budget_) return false;
    orderFromWorker(*sprite, e, want);
    return true;
}

void SpriteCache::drop(const Sprite& sprite, glm::vec2 pixels) {
    const auto it = sprite ? entries_.find(sprite.get()) : entries_.end();
    if (it == entries_.end()) return;
    Entry& e = it->second;
    Sized* s = find(e, wholePixels(pixels));
    if (!s || s->drawn || s->lastUsed >= frame_) return;  // kept ahead this frame
    SDL_DestroyTexture(s->texture);
    bytes_ -= s->bytes;
    ++evictions_;
    e.sized.erase(e.sized.begin() + (s - e.sized.data()));
}

void SpriteCache::keepAhead(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return;
    Entry& e = entryFor(sprite);
    const glm::ivec2 want = wholePixels(pixels);
    if (e.broken || !e.svg || onWorker(e, want)) return;
    if (Sized* made = find(e, want)) {
        made->lastUsed = frame_;
        return;
    }
    const size_t needed = bytesOf(want) + orderedBytes_;
    if (needed > budget_) return;
    evict(budget_ - needed, frame_ - 1);
    if (bytes_ + needed <= budget_) orderFromWorker(*sprite, e, want);
}

// A size the worker made: kept, unless its sprite went or changed meanwhile.
void SpriteCache::receive(const Order& order, SDL_Surface* surface) {
    const auto it = entries_.find(order.key);
    Entry* e = it == entries_.end() ? nullptr : &it->second;
    const std::shared_ptr<const SpriteData> sprite = e ? e->owner.lock() : nullptr;
    if (!sprite || e->generation != order.generation || e->broken) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    std::erase_if(e->onWorker, [&](glm::ivec2 s) { return s == order.size; });
    if (find(*e, order.size)) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    if (Sized* made = keep(*sprite, *e, order.size, surface)) made->lastUsed = frame_ - 1;
}

void SpriteCache::beginFrame() {
    worker_.takeFinished(finished_);
    for (const RasterWorker::Finished& f : finished_) {
        const auto order = orders_.find(f.ticket);
        if (order == orders_.end()) {
            if (f.surface) SDL_FreeSurface(f.surface);
            continue;
        }
        orderedBytes_ -= bytesOf(order->second.size);
        receive(order->second, f.surface);
        orders_.erase(order);
    }
    finished_.clear();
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

SpriteCache::Sized* SpriteCache::make(const SpriteData& sprite, Entry& e, glm::ivec2 size) {
    if (e.svg) return keep(sprite, e, size, rasterise(*e.bytes, size));
    if (!e.source && !decodeAgain(sprite, e)) return nullptr;
    Sized* made = keep(sprite, e, size, resampled(e.source, size));
    releaseSource(e);
    return made;
}

// Uploads a size drawn here or on the worker and takes the surface.
SpriteCache::Sized* SpriteCache::keep(const SpriteData& sprite, Entry& e, glm::ivec2 size,
                                      SDL_Surface* s) {
    const SDL_Rect held = !s                  ? SDL_Rect{0, 0, 0, 0}
                          : cutsClearBorders_ ? shownPart(s)
                                              : SDL_Rect{0, 0, s->w, s->h};
    SDL_Texture* t = s ? uploadPart(s, held) : nullptr;
    const glm::ivec2 made = s ? glm::ivec2(s->w, s->h) : glm::ivec2(0);
    if (s && s != e.source) SDL_FreeSurface(s);
    if (!t) {
        e.broken = true;
        reportBroken(sprite, std::string("could not be drawn (") + IMG_GetError() + ")");
        return nullptr;
    }
    ++makes_;
    const size_t bytes = bytesOf({held.w, held.h});
    bytes_ += bytes;
    std::erase_if(e.pending, [&](const Pending& p) { return close(p.size, size); });
    e.sized.push_back({made, held, bytes, t, frame_});
    // Not what the last frame drew: this frame may draw it yet, and a frame
    // that needs more than the budget would otherwise make its art anew
    // every frame. The end of the frame trims to what it drew.
    evict(budget_, frame_ - 1);
    return &e.sized.back();
}

SpriteCache::Drawn SpriteCache::texture(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return {};
    Entry& e = entryFor(sprite);
    if (!e.broken) {
        const glm::ivec2 want = wholePixels(pixels);
        Sized* s = find(e, want);
        if (!s && scalesWhileSizeChanges_) s = standIn(*sprite, e, want);
        const bool exact = !s || close(s->size, want);
        if (!s) s = make(*sprite, e, want);
        if (s) {
            s->lastUsed = frame_;
            s->drawn = true;
            return {s->texture, s->size, s->held, exact};
        }
    }
    return {placeholder(), {4, 4}, {0, 0, 4, 4}, false, true};
}

bool SpriteCache::prepare(const Sprite& sprite, glm::vec2 pixels) {
    if (!sprite) return true;
    Entry& e = entryFor(sprite);
    const glm::ivec2 want = wholePixels(pixels);
    if (e.broken || find(e, want) || onWorker(e, want)) return true;
    // Room may come from art not drawn since before this scene came: a scene gone.
    const size_t needed = bytesOf(want);
    if (needed > budget_) return false;
    evict(budget_ - needed, frame_ - 1);
    if (bytes_ + needed > budget_) return false;
    if (Sized* made = make(*sprite, e, want)) made->lastUsed = frame_ - 1;  // not drawn yet
    return true;
}

// Frees the least recently drawn sizes while over budget; never one drawn
// this frame, so a frame that needs more than the budget still draws.
void SpriteCache::evictToBudget() {
    evict(budget_, frame_);
}

// Frees the least recently drawn sizes last drawn before frame `before`
// until at most `bytes` are held.
void SpriteCache::evict(size_t bytes, long before) {
    while (bytes_ > bytes) {
        Entry* oldestEntry = nullptr;
        size_t oldest = 0;
        for (auto& [key, e] : entries_)
            for (size_t i = 0; i < e.sized.size(); ++i)
                if (e.sized[i].lastUsed < before &&
                    (!oldestEntry || e.sized[i].lastUsed < oldestEntry->sized[oldest].lastUsed)) {
                    oldestEntry = &e;
                    oldest = i;
                }
        if (!oldestEntry) return;
        Sized& s = oldestEntry->sized[oldest];
        SDL_DestroyTexture(s.texture);
        bytes_ -= s.bytes;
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

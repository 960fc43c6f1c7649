/*
 * Decodes a sprite's file into RGBA pixels with the bottom row first, either at once or ahead of
 * time on an SDL thread. Both ways share decodePixels, which hands back its error as text so that
 * logging is left to the caller's thread. For the ahead case, start() creates a Job held by both
 * the owner and the worker, and take() waits for it, reports its error and moves the pixels out.
 */
#include "platform/scratch/sprite_pixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <future>
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace engine {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Null when the file cannot be opened, decoded or converted. The loaders are told not to close the
// stream, so it is closed here on both outcomes. An SVG is given width 0, which leaves the width
// to follow from the height.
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
    // The clamp brings the far edge back inside: with width 4, u = 1.0 gives 4 and becomes 3,
    // while u = 0.6 gives 2.4 and becomes 2.
    const int x = std::clamp(static_cast<int>(uv.x * width), 0, width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * height), 0, height - 1);
    return pixels[static_cast<size_t>(y) * width + x];
}

namespace {
// Safe on any thread: the log line waits for the caller (the game's thread).
SpritePixels decodePixels(const SpriteData& sprite, int height, std::string& error) {
    SpritePixels out;
    // Such a sprite gives empty pixels and no error text.
    if (sprite.missing || sprite.file.empty()) return out;
    SurfacePtr s = decode(sprite, height);
    if (!s) {
        // SDL keeps its error text per thread, so it has to be read here, on the thread that
        // decoded.
        error = "sprite '" + sprite.name + "' could not be read for a scratch surface (" +
                IMG_GetError() + ")";
        return out;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s.get());
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, because a surface may pad its rows beyond four bytes a pixel.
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

void report(const std::string& error) {
    if (!error.empty() && Engine::exists()) log().designerError(error);
}
}  // namespace

SpritePixels loadSpritePixels(const Sprite& sprite, int height, std::string* problem) {
    if (!sprite) return {};
    std::string error;
    SpritePixels out = decodePixels(*sprite, height, error);
    // The caller's text is overwritten even on success, when it becomes empty. A null sprite
    // returned earlier and leaves it untouched.
    if (problem)
        *problem = error;
    else
        report(error);
    return out;
}

// The worker writes pixels and error before it fulfils `done`, and the taker reads them only after
// waiting on `ready`, so the two need no lock.
struct SpritePixelsAhead::Job {
    Sprite sprite;
    int height = 0;
    std::promise<void> done;
    std::shared_future<void> ready;
    SpritePixels pixels;
    std::string error;

    // An SDL thread: SDL and its image library keep per-thread state that
    // only their own threads free.
    static int run(void* data) {
        // The thread receives a heap copy of the shared pointer and takes it over. The job
        // therefore outlives its SpritePixelsAhead if that is destroyed or starts another sprite
        // meanwhile.
        auto* held = static_cast<std::shared_ptr<Job>*>(data);
        std::shared_ptr<Job> job = std::move(*held);
        delete held;
        job->pixels = decodePixels(*job->sprite, job->height, job->error);
        job->done.set_value();
        return 0;
    }
};

void SpritePixelsAhead::start(const Sprite& sprite, int height) {
    if (!sprite || (job_ && job_->sprite == sprite && job_->height == height)) return;
    // An earlier job for another sprite or height is dropped here. Its worker runs on to the end
    // with its own reference, and the result is freed with it.
    job_ = std::make_shared<Job>();
    job_->sprite = sprite;
    job_->height = height;
    job_->ready = job_->done.get_future().share();
    auto* held = new std::shared_ptr<Job>(job_);
    SDL_Thread* worker = SDL_CreateThread(&Job::run, "sprite-pixels", held);
    if (!worker) {
        // With no thread to run, nobody else will free the copy.
        delete held;
        job_.reset();  // decoded when it is needed, as without a worker
        return;
    }
    SDL_DetachThread(worker);
}

std::optional<SpritePixels> SpritePixelsAhead::take(const Sprite& sprite, int height) {
    // Moved out first, so the slot is empty afterwards even when the request does not match.
    std::shared_ptr<Job> job = std::move(job_);
    if (!job || job->sprite != sprite || job->height != height) return std::nullopt;
    job->ready.wait();
    report(job->error);
    return std::move(job->pixels);
}

}  // namespace engine

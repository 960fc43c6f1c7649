/*
 * Makes recoloured bitmap copies of sprites at the size they are drawn, and shares each copy while
 * it is in use. A request gathers the inputs and a new file name; the maker first looks for a
 * living copy in a table of weak pointers, and otherwise loads the pixels, applies tint and
 * matrix, stretches the result and writes it out as a BMP. The returned sprite refers to that file
 * and deletes it when its last owner lets go. Failures travel back in a FilterProblem, which keeps
 * logging apart from the making.
 */
#include "platform/scratch/picture_filter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/engine.h"
#include "platform/files/private_files.h"
#include "platform/files/scratch_folder.h"

namespace engine {

namespace fs = std::filesystem;

glm::vec4 ColorMatrix::apply(glm::vec4 c) const {
    glm::vec4 out;
    for (int row = 0; row < 4; ++row) {
        const auto& w = m[static_cast<size_t>(row)];
        // Clamped because weights and offsets can leave the range: "Warm" turns a red of 1.0 into
        // 1.1 + 0.05 = 1.15, which is stored as 1.
        out[row] = std::clamp(w[0] * c.r + w[1] * c.g + w[2] * c.b + w[3] * c.a + w[4], 0.0f, 1.0f);
    }
    return out;
}

glm::u8vec4 ColorMatrix::apply(glm::u8vec4 c) const {
    const glm::vec4 out = apply(glm::vec4(c) / 255.0f);
    // Rounded, not cut off, so that the identity matrix gives back the bytes it was given.
    return glm::u8vec4(glm::round(out * 255.0f));
}

bool ColorMatrix::preset(std::string_view name, ColorMatrix& out) {
    using Rows = std::array<std::array<float, 5>, 4>;
    static const std::map<std::string_view, Rows> presets{
        {"Sepia",
         {{{0.393f, 0.769f, 0.189f, 0, 0},
           {0.349f, 0.686f, 0.168f, 0, 0},
           {0.272f, 0.534f, 0.131f, 0, 0},
           {0, 0, 0, 1, 0}}}},
        {"Mono",
         {{{0.299f, 0.587f, 0.114f, 0, 0},
           {0.299f, 0.587f, 0.114f, 0, 0},
           {0.299f, 0.587f, 0.114f, 0, 0},
           {0, 0, 0, 1, 0}}}},
        {"Warm",
         {{{1.1f, 0, 0, 0, 0.05f}, {0, 1.0f, 0, 0, 0.02f}, {0, 0, 0.85f, 0, 0}, {0, 0, 0, 1, 0}}}},
        {"Cool",
         {{{0.85f, 0, 0, 0, 0}, {0, 1.0f, 0, 0, 0.02f}, {0, 0, 1.1f, 0, 0.06f}, {0, 0, 0, 1, 0}}}},
        // Saturation 1.6 about the luminance.
        {"Vivid",
         {{{1.4206f, -0.3522f, -0.0684f, 0, 0},
           {-0.1794f, 1.2478f, -0.0684f, 0, 0},
           {-0.1794f, -0.3522f, 1.5316f, 0, 0},
           {0, 0, 0, 1, 0}}}},
        {"Rose",
         {{{1.0f, 0.1f, 0.1f, 0, 0.06f},
           {0, 0.9f, 0, 0, 0},
           {0, 0.05f, 0.95f, 0, 0.04f},
           {0, 0, 0, 1, 0}}}},
    };
    const auto it = presets.find(name);
    if (it == presets.end()) return false;
    out.m = it->second;
    return true;
}

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Names a copy by all that tells it from others. The matrix enters by its name alone, so one name
// must stand for one set of weights, and tints that agree to three decimals share a copy.
std::string keyFor(const SpriteData& sprite, glm::vec4 tint, std::string_view matrixName,
                   glm::ivec2 size) {
    char tintText[64];
    std::snprintf(tintText, sizeof tintText, "%.3f,%.3f,%.3f,%.3f", tint.r, tint.g, tint.b, tint.a);
    return std::string(matrixName) + "|" + tintText + "|" + std::to_string(size.x) + "x" +
           std::to_string(size.y) + "|" + sprite.name;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// `s` stretched to exactly `size` (as the renderer would stretch it), or
// itself when it already is; null when it could not be.
SurfacePtr toSize(SurfacePtr s, glm::ivec2 size) {
    if (s->w == size.x && s->h == size.y) return s;
    // The new surface takes the source's pixel format because SDL's linear stretch works only
    // between 32-bit surfaces of the same format.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, s->format->format));
    if (!out || SDL_SoftStretchLinear(s.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
    return out;
}

}  // namespace

void FilterProblem::log() const {
    // An empty line means there is nothing to report.
    if (line.empty() || !Engine::exists()) return;
    if (designers)
        engine::log().designerError(line);
    else
        engine::log().warning(line);
}

FilterRequest filterRequest(const Sprite& sprite, glm::vec4 tint, const ColorMatrix& matrix,
                            std::string_view matrixName, glm::ivec2 size) {
    // A size of zero or less becomes 1 in that direction, so the surface made later has at least
    // one pixel.
    FilterRequest request{sprite, tint, matrix, std::string(matrixName), glm::max(size, 1), {}};
    if (ScratchFolder* scratch = ScratchFolder::current())
        request.file = scratch->newFile("filtered", ".bmp");
    return request;
}

Sprite filteredSprite(const Sprite& sprite, glm::vec4 tint, const ColorMatrix& matrix,
                      std::string_view matrixName, glm::ivec2 size) {
    FilterProblem problem;
    Sprite copy =
        makeFilteredSprite(filterRequest(sprite, tint, matrix, matrixName, size), problem);
    problem.log();
    return copy;
}

Sprite makeFilteredSprite(const FilterRequest& request, FilterProblem& problem) {
    // Never destroyed: the filter worker may still be making a copy as the
    // program exits.
    static std::mutex& mutex = *new std::mutex;
    static auto& made = *new std::map<std::string, std::weak_ptr<const SpriteData>>;
    const Sprite& sprite = request.sprite;
    if (!sprite) return nullptr;
    const std::string key = keyFor(*sprite, request.tint, request.matrixName, request.size);
    // Held until the copy is finished: a second thread asking for the same look waits, then finds
    // it in the table instead of making it again.
    std::lock_guard lock(mutex);
    if (const auto it = made.find(key); it != made.end()) {
        if (Sprite shown = it->second.lock()) return shown;
        // The last owner has gone. The dead entry must be removed here, since the emplace at the
        // end does not replace an existing key.
        made.erase(it);
    }

    SpritePixels source = loadSpritePixels(sprite, request.size.y, &problem.line);
    if (source.empty()) {
        // Marks the failure as one of the art, so log() reports it as a designer error and not as
        // a warning.
        problem.designers = true;
        return nullptr;
    }
    // RGBA32 fixes the order of the bytes in memory, red first, on any machine, so a pixel's four
    // bytes can be copied in as they are.
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, source.width, source.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    const ColorMatrix& matrix = request.matrix;
    const glm::vec4 tint = request.tint;
    SDL_LockSurface(out.get());
    glm::u8vec4 lastIn(0);
    // Primed with the true answer for a clear black pixel, as the loop skips the sum when the
    // first pixel equals lastIn. It need not be zero: the offsets of "Warm" make it 13, 5, 0, 0.
    // Tint can be left out, since it only multiplies zeros.
    glm::u8vec4 lastOut(glm::round(matrix.apply(glm::vec4(0.0f)) * 255.0f));
    for (int y = 0; y < source.height; ++y) {
        // Sprite pixels run bottom to top, surfaces top to bottom.
        auto* row = static_cast<uint8_t*>(out->pixels) +
                    static_cast<size_t>(source.height - 1 - y) * out->pitch;
        for (int x = 0; x < source.width; ++x) {
            const glm::u8vec4 in = source.pixels[static_cast<size_t>(y) * source.width + x];
            // Flat art and clear surroundings come in runs of one colour:
            // the last pixel's answer serves the whole run.
            if (in != lastIn) {
                lastIn = in;
                // Tint comes before the matrix, so offsets are not tinted: a red of 200 under a
                // tint of 0.5 and "Warm" gives 200 * 0.5 * 1.1 + 12.75 = 122.75, stored as 123.
                lastOut =
                    glm::u8vec4(glm::round(matrix.apply(glm::vec4(in) / 255.0f * tint) * 255.0f));
            }
            std::copy(&lastOut[0], &lastOut[0] + 4, row + x * 4);
        }
    }
    SDL_UnlockSurface(out.get());
    out = toSize(std::move(out), request.size);
    if (!out) return nullptr;

    // Kept uncompressed: a PNG of a whole portrait layer took 10 ms to write.
    const fs::path& file = request.file;
    // This text stands when the request has no file, because the write is then never tried.
    std::string error = "no private folder to keep it in";
    auto bmp = [&out](std::FILE* to, std::string& why) { return writeBmp(out.get(), to, why); };
    if (file.empty() || !writeNewFile(file, bmp, error)) {
        problem.line = "could not keep a filtered copy of " + sprite->name + ": " + error;
        return nullptr;
    }
    // The copy is for showing only: it goes when nothing shows it any more.
    auto data = std::shared_ptr<SpriteData>(new SpriteData, [file](SpriteData* gone) {
        // With an error code a failed removal is ignored; the throwing form could throw out of a
        // deleter.
        std::error_code ec;
        fs::remove(file, ec);
        delete gone;
    });
    data->name = "filtered/" + key;  // the look's name first
    data->file = file;
    // The original's native size, not the size of the stored pixels, so the copy reports the same
    // size as the sprite it replaces.
    data->nativeSize = sprite->nativeSize;
    Sprite result = std::move(data);
    // The table keeps only a weak pointer, so it never holds a copy or its file alive by itself.
    made.emplace(key, result);
    return result;
}

}  // namespace engine

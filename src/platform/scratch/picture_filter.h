#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/data/assets.h"
#include "platform/scratch/sprite_pixels.h"

namespace engine {

// A colour matrix as photo apps use it: each output channel (red, green,
// blue, alpha) is a weighted sum of the input channels plus an offset, all
// in 0..1. Rows are the output channels; the fifth column is the offset.
struct ColorMatrix {
    std::array<std::array<float, 5>, 4> m{
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}};

    glm::vec4 apply(glm::vec4 c) const;
    glm::u8vec4 apply(glm::u8vec4 c) const;

    // The looks the selfie screen offers: "Sepia", "Mono", "Warm", "Cool",
    // "Vivid", "Rose". False for an unknown name (the matrix is left alone).
    static bool preset(std::string_view name, ColorMatrix& out);
};

// The sprite as it looks through `matrix`, tinted by `tint` first (an image's
// colour), made at `size`, the pixels it is drawn over, so that the renderer
// draws it without rescaling. The result is an ordinary sprite the renderer
// can draw; null when the sprite has no readable picture.
// The copy lives in the run's scratch folder while something shows it, so
// asking again meanwhile is cheap; once nothing does, its file is removed.
Sprite filteredSprite(const Sprite& sprite, glm::vec4 tint, const ColorMatrix& matrix,
                      std::string_view matrixName, glm::ivec2 size);

// A filtered copy to make on any thread: it owns everything the copy is made
// from, the name of its file included (chosen on the main thread).
struct FilterRequest {
    Sprite sprite;
    glm::vec4 tint{1.0f};
    ColorMatrix matrix;
    std::string matrixName;
    glm::ivec2 size{1};
    std::filesystem::path file;  // a new file in the scratch folder; empty when there is none
};

// What went wrong making a copy, for the main thread's log.
struct FilterProblem {
    std::string line;
    bool designers = false;  // the art could not be read, rather than the copy kept
    void log() const;
};

// The copy `request` asks for (see filteredSprite); null with `problem` set
// when it could not be made. Logs nothing, so it may run off the main thread.
Sprite makeFilteredSprite(const FilterRequest& request, FilterProblem& problem);

// The request for filteredSprite's copy, made on the main thread.
FilterRequest filterRequest(const Sprite& sprite, glm::vec4 tint, const ColorMatrix& matrix,
                            std::string_view matrixName, glm::ivec2 size);

}  // namespace engine

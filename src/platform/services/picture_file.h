#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// A picture file from outside the game (the player's gallery), checked
// before it is decoded so that no file can make the decoder allocate more
// than the game allows: the size of the picture and, for a GIF, of every
// frame in it (a frame may claim far more than the picture's own screen).
class PictureFile {
  public:
    enum class Kind { Png, Gif, Jpeg, Bmp };

    // The most pixels any picture, frame or layer may have, and the longest side.
    static constexpr long long kLargestPixelCount = 64LL * 1024 * 1024;
    static constexpr long long kLargestSide = 16384;

    // The file's kind and declared size, or nothing with `refusal` saying
    // why (not a picture the game reads, or too big somewhere).
    static std::optional<PictureFile> inspect(const std::filesystem::path& file,
                                              std::string& refusal);

    Kind kind() const { return kind_; }
    long long width() const { return width_; }
    long long height() const { return height_; }

    // Decodes the file with its own format's decoder; null on failure.
    SDL_Surface* decode() const;

  private:
    PictureFile(std::filesystem::path file, Kind kind) : file_(std::move(file)), kind_(kind) {}

    std::filesystem::path file_;
    Kind kind_;
    long long width_ = 0;
    long long height_ = 0;
};

}  // namespace engine

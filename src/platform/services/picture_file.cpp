/*
 * Recognises a picture by its leading bytes, not its file name, and checks the size it declares
 * before a decoder sees it. inspect() reads the start of the file, takes the sides from the
 * matching header and, for a GIF, walks on through the stream to check its frames. A file that
 * passes becomes a PictureFile, whose kind selects the decoder in decode(), where the decoded size
 * is checked again.
 */
#include "platform/services/picture_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The bytes 01 2C give 300 here; littleEndian() gives 300 for 2C 01. Four bytes are the most that
// fit the result.
uint32_t bigEndian(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}
uint32_t littleEndian(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool fits(long long w, long long h) {
    // The sides are tested before the product, which keeps the multiplication small. 16384 x 4096
    // is exactly the pixel limit and passes; 16384 x 4097 does not.
    return w > 0 && h > 0 && w <= PictureFile::kLargestSide && h <= PictureFile::kLargestSide &&
           w * h <= PictureFile::kLargestPixelCount;
}

std::string sizeText(long long w, long long h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// The first frame header of a JPEG, found by walking its segments.
bool jpegSize(const uint8_t* b, size_t n, long long& width, long long& height) {
    // Starts after the two-byte start marker. The loop condition keeps every read, up to b[i + 8],
    // inside the buffer.
    size_t i = 2;
    while (i + 9 < n) {
        if (b[i] != 0xFF) return false;
        const uint8_t marker = b[i + 1];
        if (marker == 0xD8 || marker == 0x01 || marker == 0xFF ||
            (marker >= 0xD0 && marker <= 0xD7)) {
            // These markers carry no length field. A repeated 0xFF is padding, so only one byte is
            // skipped and the next may still begin a marker.
            i += marker == 0xFF ? 1 : 2;
            continue;
        }
        // C4, C8 and CC lie in the frame header range but are not frame headers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // JPEG stores the height before the width.
            height = bigEndian(b + i + 5, 2), width = bigEndian(b + i + 7, 2);
            return true;
        }
        // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        i += 2 + bigEndian(b + i + 2, 2);
    }
    return false;
}

// Walks a GIF's blocks and checks every frame the way its decoder reads
// them (it skips stray bytes looking for the next frame, so this does too).
// Empty when every frame fits, else why not.
std::string checkGifFrames(std::ifstream& in, uint8_t screenFlags) {
    auto colourTable = [](uint8_t flags) {
        // The top bit says a table is present, and the low three bits give its size: 0x80 means 2
        // colours or 6 bytes, 0x87 means 256 colours or 768 bytes.
        return (flags & 0x80) ? 3 * (1 << ((flags & 7) + 1)) : 0;
    };
    auto skipSubBlocks = [&in] {
        // A zero length ends the chain; at the end of the file get() returns a negative value,
        // which ends it too.
        for (int length = in.get(); length > 0; length = in.get()) in.seekg(length, std::ios::cur);
    };
    // A file shorter than the buffer in inspect() left the stream in a failed state, and seekg()
    // would do nothing until that is cleared.
    in.clear();
    in.seekg(13 + colourTable(screenFlags));
    int frames = 0;
    for (int c = in.get(); in && c != 0x3B; c = in.get()) {
        if (c == 0x21) {
            in.get();  // the extension's label
            skipSubBlocks();
        } else if (c == 0x2C) {
            std::array<uint8_t, 9> d{};
            if (!in.read(reinterpret_cast<char*>(d.data()), d.size())) break;
            const long long w = littleEndian(d.data() + 4, 2), h = littleEndian(d.data() + 6, 2);
            ++frames;
            if (!fits(w, h)) return "its frame " + std::to_string(frames) + " is " + sizeText(w, h);
            in.seekg(colourTable(d[8]) + 1, std::ios::cur);  // and the code size
            skipSubBlocks();
        }
    }
    return {};
}

}  // namespace

std::optional<PictureFile> PictureFile::inspect(const fs::path& file, std::string& refusal) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const uint8_t* b = head.data();
    const size_t n = head.size();
    static constexpr std::array<uint8_t, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::optional<PictureFile> picture;
    long long w = 0, h = 0;
    if (n >= 24 && std::equal(kPng.begin(), kPng.end(), b)) {
        picture = PictureFile(file, Kind::Png);
        // The sides follow the 8-byte signature and the first chunk's length and type, 4 bytes
        // each.
        w = bigEndian(b + 16, 4), h = bigEndian(b + 20, 4);
    } else if (n >= 13 &&
               (std::string(b, b + 6) == "GIF87a" || std::string(b, b + 6) == "GIF89a")) {
        picture = PictureFile(file, Kind::Gif);
        w = littleEndian(b + 6, 2), h = littleEndian(b + 8, 2);
    } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        picture = PictureFile(file, Kind::Bmp);
        const bool oldHeader = littleEndian(b + 14, 4) == 12;  // OS/2 bitmaps: 16-bit sides
        w = oldHeader ? littleEndian(b + 18, 2) : static_cast<int32_t>(littleEndian(b + 18, 4));
        // A negative height marks a BMP stored top row first, so its absolute value counts; a
        // negative width stays negative and is refused by fits().
        h = oldHeader ? littleEndian(b + 20, 2)
                      : std::llabs(static_cast<int32_t>(littleEndian(b + 22, 4)));
    } else if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8 && jpegSize(b, n, w, h)) {
        // jpegSize() has already set w and h in the condition.
        picture = PictureFile(file, Kind::Jpeg);
    }
    if (!picture) {
        refusal = "is not a picture";
        return std::nullopt;
    }
    if (!fits(w, h)) {
        refusal = "declares an impossible size (" + sizeText(w, h) + ")";
        return std::nullopt;
    }
    if (picture->kind_ == Kind::Gif) {
        if (const std::string frame = checkGifFrames(in, b[10]); !frame.empty()) {
            refusal = "declares an impossible size (" + frame + ")";
            return std::nullopt;
        }
    }
    picture->width_ = w, picture->height_ = h;
    return picture;
}

// The caller owns the returned surface and must free it.
SDL_Surface* PictureFile::decode() const {
    SDL_RWops* in = SDL_RWFromFile(file_.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* decoded = nullptr;
    switch (kind_) {
        case Kind::Png:
            decoded = IMG_LoadPNG_RW(in);
            break;
        case Kind::Gif:
            decoded = IMG_LoadGIF_RW(in);
            break;
        case Kind::Jpeg:
            decoded = IMG_LoadJPG_RW(in);
            break;
        case Kind::Bmp:
            decoded = IMG_LoadBMP_RW(in);
            break;
    }
    // The format loaders leave the stream open, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(in);
    // Whatever a decoder made of the file, nothing bigger than checked is kept.
    if (decoded && !fits(decoded->w, decoded->h)) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    return decoded;
}

}  // namespace engine

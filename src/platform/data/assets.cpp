/*
 * Turns sprite and clip names into files under two root folders, reads the size or length from
 * each file's header and caches the result by name. A lookup holds the mutex from search to
 * insert, so two threads asking for the same name share one entry. Misses are cached too, so a
 * file that appears later stays missing until setRoots empties the maps.
 */
#include "platform/data/assets.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace engine {

namespace {

// Reads width/height (or the viewBox) from an SVG's root element.
glm::vec2 svgSize(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Only the first 4096 bytes are searched. The buffer is then cut to what was read, so a short
    // file leaves no zero padding.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    std::smatch m;
    // Built once: compiling them took thirty times as long as the search.
    static const std::regex w(R"(\bwidth\s*=\s*"([0-9.]+))"), h(R"(\bheight\s*=\s*"([0-9.]+))");
    static const std::regex vb(
        R"(viewBox\s*=\s*"\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+))");
    glm::vec2 size{100.0f};
    // viewBox="0 0 64 32" gives 64 by 32. Width and height replace it only when both are found,
    // and with neither form the size stays 100 by 100.
    if (std::regex_search(head, m, vb)) size = {std::stof(m[1]), std::stof(m[2])};
    std::smatch mw, mh;
    if (std::regex_search(head, mw, w) && std::regex_search(head, mh, h))
        size = {std::stof(mw[1]), std::stof(mh[1])};
    return size;
}

// PNG: width and height are big-endian at bytes 16..23.
glm::vec2 pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (in.gcount() < 24) return glm::vec2(100.0f);
    // The highest byte comes first: 0, 0, 1, 0 reads as 256.
    auto be = [&](int o) {
        return float((b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]);
    };
    return {be(16), be(20)};
}

// WAV length from its header (PCM, as the generator writes).
double wavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char h[44] = {};
    in.read(h, sizeof h);
    // A file too short for the 44-byte header gets length 0, as does one with a zero byte rate.
    if (in.gcount() < 44) return 0.0;
    auto u32 = [&](int o) {
        return uint32_t(uint8_t(h[o])) | uint32_t(uint8_t(h[o + 1])) << 8 |
               uint32_t(uint8_t(h[o + 2])) << 16 | uint32_t(uint8_t(h[o + 3])) << 24;
    };
    // Length is bytes of sound over bytes per second: 88200 at 44100 gives 2 seconds.
    const uint32_t byteRate = u32(28), dataSize = u32(40);
    return byteRate ? double(dataSize) / byteRate : 0.0;
}

}  // namespace

Assets& Assets::instance() {
    static Assets assets;
    return assets;
}

Assets::Assets() : assetDir_(ATELIER_ASSET_DIR), soundDir_(ATELIER_SOUND_DIR) {}

void Assets::setRoots(std::filesystem::path assetDir, std::filesystem::path soundDir) {
    std::lock_guard lock(mutex_);
    assetDir_ = std::move(assetDir);
    soundDir_ = std::move(soundDir);
    // Cached entries point into the old folders. Sprites and clips already handed out stay alive
    // through their shared pointers.
    sprites_.clear();
    clips_.clear();
}

Sprite Assets::sprite(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    auto data = std::make_shared<SpriteData>();
    data->name = name;
    const auto file = assetDir_ / "sprites" / name;
    std::error_code ec;
    // A name with ".." anywhere in it counts as missing. The error_code overload makes a failed
    // file query count as missing too, instead of throwing.
    if (name.find("..") == std::string::npos && std::filesystem::is_regular_file(file, ec)) {
        data->file = file;
        data->nativeSize = file.extension() == ".png" ? pngSize(file) : svgSize(file);
    } else {
        data->missing = true;
    }
    return sprites_[name] = data;
}

AudioClip Assets::clip(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto data = std::make_shared<AudioClipData>();
    data->name = name;
    auto file = soundDir_ / name;
    // "tap" becomes "tap.wav", while "tap.v2" already has an extension and is left alone.
    if (file.extension().empty()) file += ".wav";
    std::error_code ec;
    if (name.find("..") == std::string::npos && std::filesystem::is_regular_file(file, ec)) {
        data->file = file;
        data->length = wavLength(file);
    } else {
        data->missing = true;
    }
    return clips_[name] = data;
}

}  // namespace engine

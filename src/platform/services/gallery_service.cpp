#include "platform/services/gallery_service.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>

#include "platform/core/engine.h"
#include "platform/render/screen_capture.h"
#include "platform/services/overlay_builder.h"
#include "platform/services/permission_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

GalleryService*& active() {
    static GalleryService* service = nullptr;
    return service;
}

void note(const std::string& line) {
    if (Engine::exists()) log().info(line);
}
void warn(const std::string& line) {
    if (Engine::exists()) log().warning(line);
}

// A name that stays inside its folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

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

// The size an image file declares in its header, read before decoding so a
// file claiming a giant picture is never unpacked. False: not a picture this
// gallery reads (PNG, JPEG, GIF, BMP).
bool declaredSize(const fs::path& file, long long& width, long long& height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const uint8_t* b = head.data();
    const size_t n = head.size();
    static constexpr std::array<uint8_t, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 24 && std::equal(kPng.begin(), kPng.end(), b)) {
        width = bigEndian(b + 16, 4), height = bigEndian(b + 20, 4);
        return true;
    }
    if (n >= 10 && (std::string(b, b + 6) == "GIF87a" || std::string(b, b + 6) == "GIF89a")) {
        width = littleEndian(b + 6, 2), height = littleEndian(b + 8, 2);
        return true;
    }
    if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        width = static_cast<int32_t>(littleEndian(b + 18, 4));
        height = std::llabs(static_cast<int32_t>(littleEndian(b + 22, 4)));
        return true;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        // Walk the segments to the first frame header.
        size_t i = 2;
        while (i + 9 < n) {
            if (b[i] != 0xFF) return false;
            const uint8_t marker = b[i + 1];
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                               marker != 0xC8 && marker != 0xCC;
            if (frame) {
                height = bigEndian(b + i + 5, 2), width = bigEndian(b + i + 7, 2);
                return true;
            }
            i += 2 + bigEndian(b + i + 2, 2);
        }
        return false;
    }
    return false;
}

SurfacePtr fitWithin(SurfacePtr picture, int maxSize) {
    const int longest = std::max(picture->w, picture->h);
    if (longest <= maxSize) return picture;
    const double k = static_cast<double>(maxSize) / longest;
    const int w = std::max(1, static_cast<int>(std::lround(picture->w * k)));
    const int h = std::max(1, static_cast<int>(std::lround(picture->h * k)));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!scaled || SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0)
        return nullptr;
    return scaled;
}

// Where loaded pictures are kept for the renderer, for this run only.
std::atomic<int> picturesLoaded{0};

fs::path pictureCache() {
    return fs::temp_directory_path() / ("beauty-atelier-pictures-" + std::to_string(getpid()));
}

}  // namespace

GalleryService::GalleryService() : previous_(active()) {
    active() = this;
}

GalleryService::~GalleryService() {
    if (active() == this) active() = previous_;
}

GalleryService& GalleryService::current() {
    if (active()) return *active();
    static GalleryService fallback;
    return fallback;
}

fs::path GalleryService::root() const {
    if (!root_.empty()) return root_;
    if (!Engine::exists() || Engine::current().options().dataDir.empty()) return {};
    return Engine::current().options().dataDir / "gallery";
}

fs::path GalleryService::albumFolder(const std::string& album) const {
    const fs::path base = root();
    return base.empty() || !plainName(album) ? fs::path() : base / album;
}

LocalDateTime GalleryService::now() const {
    if (clock_) return clock_();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

GalleryService::SaveResult GalleryService::SaveImageToGallery(const RgbImage& picture,
                                                              const std::string& album,
                                                              const std::string& fileName) {
    if (!plainName(album) || !plainName(fileName)) {
        warn("Gallery: refused to save \"" + fileName + "\" into album \"" + album +
             "\" (names must not contain folders)");
        return SaveResult::Failed;
    }
    PermissionService& permissions = PermissionService::current();
    if (!permissions.HasUserAuthorizedPermission(kStoragePermission))
        permissions.RequestUserPermission(kStoragePermission);
    if (!permissions.HasUserAuthorizedPermission(kStoragePermission)) {
        warn("Gallery: saving " + fileName + " refused: no permission to write to storage");
        return SaveResult::Denied;
    }
    const fs::path folder = albumFolder(album);
    if (folder.empty()) {
        warn("Gallery: no folder to save " + fileName + " into");
        return SaveResult::Failed;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string error;
    if (ec || !picture.savePng(folder / fileName, &error)) {
        warn("Gallery: could not save " + (folder / fileName).string() + ": " +
             (ec ? ec.message() : error));
        return SaveResult::Failed;
    }
    note("Gallery: saved " + (folder / fileName).string());
    return SaveResult::Saved;
}

std::vector<fs::path> GalleryService::picturesIn(const std::string& album) const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    const fs::path folder = albumFolder(album);
    if (folder.empty()) return {};
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        found.emplace_back(entry.last_write_time(ec), entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<fs::path> out;
    for (auto& [time, path] : found) out.push_back(path);
    return out;
}

void GalleryService::GetImageFromGallery(PickAnswer answer, const std::string& mime,
                                         const std::string& /*title*/) {
    if (mime != "image/*") warn("Gallery: only pictures can be picked (asked for " + mime + ")");
    if (nextPick_) {
        auto file = std::move(nextPick_);
        nextPick_.reset();
        answer(std::move(file));
    } else if (picker_) {
        picker_(picturesIn(pickAlbum_), std::move(answer));
    } else {
        answer(std::nullopt);  // nobody to ask: as if the player cancelled
    }
}

namespace {

constexpr int kPickerColumns = 3;
constexpr int kPickerShown = 9;
constexpr glm::vec4 kPlumVeil{0.42f, 0.11f, 0.30f, 0.85f};
constexpr glm::vec4 kCream{1.0f, 0.953f, 0.878f, 1.0f};
constexpr glm::vec4 kRose{0.941f, 0.384f, 0.573f, 1.0f};
constexpr glm::vec4 kPlum{0.416f, 0.106f, 0.302f, 1.0f};

// A picture file as a sprite the renderer draws (named by path and time, so
// a file saved again under the same name is not taken for the old one).
Sprite pictureSprite(const fs::path& file) {
    std::error_code ec;
    const auto stamp = fs::last_write_time(file, ec).time_since_epoch().count();
    auto sprite = std::make_shared<SpriteData>();
    sprite->name = "gallery:" + file.string() + "@" + std::to_string(static_cast<long long>(stamp));
    sprite->file = file;
    long long w = 0, h = 0;
    if (declaredSize(file, w, h) && w > 0 && h > 0) sprite->nativeSize = glm::vec2(w, h);
    return sprite;
}

}  // namespace

GalleryService::Picker GalleryService::scenePicker() {
    return [](const std::vector<fs::path>& pictures, PickAnswer answer) {
        using namespace overlay;
        GameObject& root = makeCanvas("GalleryPicker", 900);
        Ref<GameObject> rootRef(&root);
        auto done = std::make_shared<bool>(false);
        auto finish = [rootRef, done, answer](std::optional<fs::path> file) {
            if (*done) return;
            *done = true;
            if (rootRef) GameObject::destroy(rootRef.get());
            answer(std::move(file));
        };
        GameObject& veil = makeFill(root, "Veil");
        addImage(veil, kPlumVeil);
        GameObject& panel =
            makeRect(veil, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {940, 1300});
        addImage(panel, kCream);
        GameObject& title =
            makeRect(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {860, 120}, {0, -30});
        addText(title, pictures.empty() ? "No pictures yet" : "Choose a picture", 56, kPlum).bold =
            true;
        const int shown = std::min(static_cast<int>(pictures.size()), kPickerShown);
        for (int i = 0; i < shown; ++i) {
            const glm::vec2 cell{-290.0f + 290.0f * (i % kPickerColumns),
                                 320.0f - 290.0f * (i / kPickerColumns)};
            GameObject& frame = makeRect(panel, "Picture" + std::to_string(i), {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0.5f, 0.5f}, {270, 270}, cell);
            addImage(frame, kRose);
            GameObject& thumb =
                makeRect(frame, "Thumb", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 250});
            Image& image = addImage(thumb, glm::vec4(1.0f));
            image.sprite = pictureSprite(pictures[static_cast<size_t>(i)]);
            image.preserveAspect = true;
            image.raycastTarget = false;
            const fs::path file = pictures[static_cast<size_t>(i)];
            addButton(frame, [finish, file] { finish(file); });
        }
        GameObject& cancel =
            makeRect(panel, "Cancel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {420, 130}, {0, 40});
        addImage(cancel, kRose);
        addButton(cancel, [finish] { finish(std::nullopt); });
        GameObject& label = makeFill(cancel, "Label");
        addText(label, "Cancel", 52, glm::vec4(1.0f)).bold = true;
    };
}

std::optional<GalleryPicture> GalleryService::LoadImageAtPath(const fs::path& file, int maxSize) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        warn("Gallery: " + file.string() + " is not a file");
        return std::nullopt;
    }
    long long w = 0, h = 0;
    if (!declaredSize(file, w, h)) {
        warn("Gallery: " + file.string() + " is not a picture");
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide || w * h > kLargestPixelCount) {
        warn("Gallery: " + file.string() + " declares an impossible size (" + std::to_string(w) +
             " x " + std::to_string(h) + ")");
        return std::nullopt;
    }
    SurfacePtr decoded(IMG_Load(file.string().c_str()));
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr);
    SurfacePtr fitted = rgba ? fitWithin(std::move(rgba), std::max(1, maxSize)) : nullptr;
    if (!fitted) {
        warn("Gallery: " + file.string() + " could not be read (" + IMG_GetError() + ")");
        return std::nullopt;
    }
    // The renderer draws sprites from files, so the fitted copy gets one.
    const fs::path cache = pictureCache();
    fs::create_directories(cache, ec);
    const fs::path copy = cache / ("picked-" + std::to_string(++picturesLoaded) + ".png");
    if (ec || IMG_SavePNG(fitted.get(), copy.string().c_str()) != 0) {
        warn("Gallery: no room to keep " + file.string() + " for showing");
        return std::nullopt;
    }
    auto sprite = std::make_shared<SpriteData>();
    sprite->name = "gallery/" + file.filename().string();
    sprite->file = copy;
    sprite->nativeSize = glm::vec2(fitted->w, fitted->h);
    return GalleryPicture{std::move(sprite), fitted->w, fitted->h};
}

}  // namespace engine

#include "platform/services/gallery_service.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <future>
#include <memory>

#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/files/private_files.h"
#include "platform/files/scratch_folder.h"
#include "platform/render/art_ahead.h"
#include "platform/render/screen_capture.h"
#include "platform/services/overlay_builder.h"
#include "platform/services/permission_service.h"
#include "platform/services/picture_file.h"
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

// Keeps `picture` as a new file in the run's scratch folder for the renderer,
// which draws sprites from files. The file goes when the sprite does. An
// uncompressed copy: encoding a PNG in the frame of the pick would stall it.
Sprite keptForShowing(SDL_Surface* picture, const std::string& name, std::string& error) {
    ScratchFolder* scratch = ScratchFolder::current();
    const fs::path copy = scratch ? scratch->newFile("picked", ".bmp") : fs::path();
    if (copy.empty()) {
        error = "no private folder to keep it in";
        return nullptr;
    }
    auto write = [picture](std::FILE* out, std::string& why) {
        return writeBmp(picture, out, why);
    };
    if (!writeNewFile(copy, write, error)) return nullptr;
    auto sprite = std::shared_ptr<SpriteData>(new SpriteData, [copy](SpriteData* data) {
        std::error_code ec;
        fs::remove(copy, ec);
        delete data;
    });
    sprite->name = name;
    sprite->file = copy;
    sprite->nativeSize = glm::vec2(picture->w, picture->h);
    return sprite;
}

}  // namespace

GalleryService::GalleryService() : previous_(active()) {
    active() = this;
}

GalleryService::~GalleryService() {
    // A photo being written is finished, never cut off at exit.
    for (const PendingSave& saving : inFlight_) saving.wait();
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

// Checks the names and the permission and makes the album; the path to
// write, or nothing with the reason already logged.
std::optional<fs::path> GalleryService::prepareSave(const std::string& album,
                                                    const std::string& fileName,
                                                    SaveResult& refused) {
    refused = SaveResult::Failed;
    if (!plainName(album) || !plainName(fileName)) {
        warn("Gallery: refused to save \"" + fileName + "\" into album \"" + album +
             "\" (names must not contain folders)");
        return std::nullopt;
    }
    PermissionService& permissions = PermissionService::current();
    if (!permissions.HasUserAuthorizedPermission(kStoragePermission))
        permissions.RequestUserPermission(kStoragePermission);
    if (!permissions.HasUserAuthorizedPermission(kStoragePermission)) {
        warn("Gallery: saving " + fileName + " refused: no permission to write to storage");
        refused = SaveResult::Denied;
        return std::nullopt;
    }
    const fs::path folder = albumFolder(album);
    std::string error;
    if (folder.empty() || !makePrivateFolder(folder, error)) {
        warn("Gallery: no folder to save " + fileName + " into" +
             (error.empty() ? "" : " (" + folder.string() + ": " + error + ")"));
        return std::nullopt;
    }
    removeAbandonedSaves(folder);
    return folder / fileName;
}

// A save cut off by a kill leaves its hidden temporary file; one that old is
// nobody's any more (a save takes well under a second).
void GalleryService::removeAbandonedSaves(const fs::path& folder) {
    std::error_code ec;
    const auto cutOff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool temporary = name.front() == '.' && name.find(".png.") != std::string::npos;
        if (temporary && entry.is_regular_file(ec) && entry.last_write_time(ec) < cutOff)
            fs::remove(entry.path(), ec);
    }
}

// Encodes and writes on any thread: touches nothing but the picture and the file.
GalleryService::SaveOutcome GalleryService::writePicture(const RgbImage& picture,
                                                         const fs::path& file) {
    if (picture.empty())
        return {SaveResult::Failed, "could not save " + file.string() + ": no picture"};
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.pixels.data()), picture.width, picture.height, 24,
        picture.width * 3, SDL_PIXELFORMAT_RGB24));
    std::string error = SDL_GetError();
    auto png = [&surface](std::FILE* out, std::string& why) {
        return writePng(surface.get(), out, why);
    };
    if (!surface || !writeFileWhole(file, png, error))
        return {SaveResult::Failed, "could not save " + file.string() + ": " + error};
    return {SaveResult::Saved, "saved " + file.string()};
}

GalleryService::SaveResult GalleryService::report(const SaveOutcome& outcome) {
    if (outcome.result == SaveResult::Saved)
        note("Gallery: " + outcome.line);
    else if (!outcome.line.empty())
        warn("Gallery: " + outcome.line);
    return outcome.result;
}

GalleryService::SaveResult GalleryService::SaveImageToGallery(const RgbImage& picture,
                                                              const std::string& album,
                                                              const std::string& fileName) {
    SaveResult refused;
    const auto file = prepareSave(album, fileName, refused);
    return file ? report(writePicture(picture, *file)) : refused;
}

GalleryService::PendingSave GalleryService::saveInBackground(RgbImage picture,
                                                             const std::string& album,
                                                             const std::string& fileName) {
    SaveResult refused;
    const auto file = prepareSave(album, fileName, refused);
    if (!file) {
        std::promise<SaveOutcome> answer;
        answer.set_value({refused, ""});
        return answer.get_future().share();
    }
    auto job = std::make_unique<SaveJob>(SaveJob{{}, std::move(picture), *file});
    PendingSave saving = job->answer.get_future().share();
    // An SDL thread: SDL and its image library keep per-thread state that only
    // their own threads free.
    SDL_Thread* worker = SDL_CreateThread(&SaveJob::run, "photo-save", job.get());
    if (!worker) {
        job->answer.set_value(writePicture(job->picture, job->file));
        return saving;
    }
    job.release();
    SDL_DetachThread(worker);
    std::erase_if(inFlight_, [](const PendingSave& s) {
        return s.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    inFlight_.push_back(saving);
    return saving;
}

bool GalleryService::saveDone(PendingSave& save) const {
    if (!save.valid()) return true;
    if (waitForSaves_) {
        const auto start = std::chrono::steady_clock::now();
        save.wait();
        waitedSeconds_ +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return save.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

GalleryService::SaveResult GalleryService::finishSave(PendingSave& save) {
    return save.valid() ? report(save.get()) : SaveResult::Failed;
}

int GalleryService::SaveJob::run(void* data) {
    std::unique_ptr<SaveJob> job(static_cast<SaveJob*>(data));
    job->answer.set_value(writePicture(job->picture, job->file));
    return 0;
}

std::vector<fs::path> GalleryService::picturesIn(const std::string& album) const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    const fs::path folder = albumFolder(album);
    if (folder.empty()) return {};
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Dot files are not pictures (a save still being written, for one).
        if (!entry.is_regular_file(ec) || entry.path().filename().string().front() == '.') continue;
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
constexpr glm::vec4 kPlum{0.416f, 0.106f, 0.302f, 1.0f};

constexpr int kThumbSize = 250;

// A picture file as a thumbnail the renderer draws: a copy scaled down the
// way a picked picture is (the renderer stretches only full-colour copies,
// and nine whole photos need not be kept for a panel of small ones).
// Nothing for a file the game would refuse to open.
Sprite thumbnailOf(const fs::path& file) {
    auto picture = GalleryService::current().LoadImageAtPath(file, kThumbSize);
    return picture ? picture->sprite : nullptr;
}

constexpr glm::vec2 kCentre{0.5f, 0.5f};

Image& addArt(GameObject& o, const std::string& sprite) {
    Image& image = overlay::addImage(o, glm::vec4(1.0f));
    image.sprite = Assets::instance().sprite(sprite);
    image.raycastTarget = false;
    return image;
}

// Print `i`'s place on the panel, a little askew like prints laid on a
// table, with its paper around the open window where the picture shows.
GameObject& layOutPrint(GameObject& panel, int i) {
    constexpr glm::vec2 kWindow{176, 222};
    constexpr float kTilt[] = {-4.0f, 3.0f, -2.0f, 2.5f, -3.5f, 4.0f, 2.0f, -2.5f, 3.5f};
    const glm::vec2 cell{-290.0f + 290.0f * static_cast<float>(i % kPickerColumns),
                         330.0f - 320.0f * static_cast<float>(i / kPickerColumns)};
    GameObject& print = overlay::makeRect(panel, "Picture" + std::to_string(i), kCentre, kCentre,
                                          kCentre, kWindow, cell);
    print.transform().setLocalEulerAngles({0, 0, kTilt[i % 9]});
    GameObject& paper =
        overlay::makeRect(print, "Paper", kCentre, kCentre, kCentre, {220, 300}, {0, -17});
    addArt(paper, "photo/print.svg");
    return print;
}

// Picture `i` of the album as a print on the panel; tapping it answers with its file.
template <class Finish>
void addPrint(GameObject& panel, int i, const fs::path& file, const Finish& finish) {
    GameObject& print = layOutPrint(panel, i);
    Image& picture = overlay::addImage(print, glm::vec4(1.0f));
    picture.sprite = thumbnailOf(file);
    if (!picture.sprite) picture.color = kPlumVeil;  // a file the game will not open
    picture.preserveAspect = true;
    overlay::addButton(print, [finish, file] { finish(file); });
}

// The veil over the game and the panel on it with a ribbon saying `title`.
GameObject& layOutPanel(GameObject& root, const std::string& title) {
    using namespace overlay;
    GameObject& veil = makeFill(root, "Veil");
    addImage(veil, kPlumVeil);
    GameObject& panel = makeRect(veil, "Panel", kCentre, kCentre, kCentre, {940, 1300});
    addArt(panel, "shell/panel_large.svg");
    GameObject& ribbon =
        makeRect(panel, "Ribbon", {0.5f, 1}, {0.5f, 1}, kCentre, {760, 160}, {0, 10});
    addArt(ribbon, "shell/ribbon_rose.svg");
    GameObject& heading = makeRect(ribbon, "Title", kCentre, kCentre, kCentre, {620, 90}, {0, 18});
    addText(heading, title, 52, kPlum).bold = true;
    return panel;
}

// The Cancel button at the foot of the panel.
void addCancel(GameObject& panel, std::function<void()> cancelled) {
    using namespace overlay;
    GameObject& cancel =
        makeRect(panel, "Cancel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {340, 108}, {0, 50});
    addArt(cancel, "shell/button_cream.svg").raycastTarget = true;
    addButton(cancel, std::move(cancelled));
    GameObject& label = makeFill(cancel, "Label");
    addText(label, "Cancel", 48, kPlum).bold = true;
}

constexpr const char* kChoose = "Choose a picture";

}  // namespace

// The picker as the game's own panel: a ribbon with the question, the
// album's pictures laid out as prints, and a Cancel button.
GalleryService::Picker GalleryService::scenePicker() {
    return [](const std::vector<fs::path>& pictures, PickAnswer answer) {
        GameObject& root = overlay::makeCanvas("GalleryPicker", 900);
        Ref<GameObject> rootRef(&root);
        auto done = std::make_shared<bool>(false);
        auto finish = [rootRef, done, answer](std::optional<fs::path> file) {
            if (*done) return;
            *done = true;
            if (rootRef) GameObject::destroy(rootRef.get());
            answer(std::move(file));
        };
        GameObject& panel = layOutPanel(root, pictures.empty() ? "No pictures yet" : kChoose);
        const int shown = std::min(static_cast<int>(pictures.size()), kPickerShown);
        for (int i = 0; i < shown; ++i)
            addPrint(panel, i, pictures[static_cast<size_t>(i)], finish);
        addCancel(panel, [finish] { finish(std::nullopt); });
    };
}

// The same panel with one print's paper and no pictures, hidden: the art
// every opening of the picker shows, made ahead by the window.
GalleryService::PickerAhead GalleryService::scenePickerAhead() {
    return [] {
        GameObject& root = overlay::makeCanvas("GalleryPickerAhead", 900);
        root.setActive(false);
        GameObject& panel = layOutPanel(root, kChoose);
        layOutPrint(panel, 0);
        addCancel(panel, [] {});
        ArtAhead::instance().prepare(root);
        return Ref<GameObject>(&root);
    };
}

Ref<GameObject> GalleryService::layOutPickerAhead() {
    return pickerAhead_ ? pickerAhead_() : Ref<GameObject>();
}

std::optional<GalleryPicture> GalleryService::LoadImageAtPath(const fs::path& file, int maxSize) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        warn("Gallery: " + file.string() + " is not a file");
        return std::nullopt;
    }
    std::string refusal;
    const auto picture = PictureFile::inspect(file, refusal);
    if (!picture) {
        warn("Gallery: " + file.string() + " " + refusal);
        return std::nullopt;
    }
    SurfacePtr decoded(picture->decode());
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr);
    decoded.reset();
    SurfacePtr fitted = rgba ? fitWithin(std::move(rgba), std::max(1, maxSize)) : nullptr;
    if (!fitted) {
        warn("Gallery: " + file.string() + " could not be read (" + IMG_GetError() + ")");
        return std::nullopt;
    }
    std::string error;
    Sprite sprite = keptForShowing(fitted.get(), "gallery/" + file.filename().string(), error);
    if (!sprite) {
        warn("Gallery: cannot keep " + file.string() + " for showing: " + error);
        return std::nullopt;
    }
    return GalleryPicture{std::move(sprite), fitted->w, fitted->h};
}

}  // namespace engine

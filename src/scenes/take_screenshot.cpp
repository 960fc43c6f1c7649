#include "scenes/take_screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/render/art_ahead.h"
#include "platform/render/screen_capture.h"
#include "platform/services/overlay_builder.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/text.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
constexpr glm::vec4 kCream{1.0f, 0.953f, 0.878f, 1.0f};
constexpr float kNoteHeight = -250.0f;  // over the foot of the portrait, clear of the buttons
constexpr const char* kNoteName = "PhotoNote";
constexpr const char* kNextNoteName = "NextPhotoNote";  // hidden until its photo is saved

// Where the subject and its frame (its direct children) show on the screen.
engine::ScreenRect photoBounds(const engine::GameObject& subject) {
    engine::ScreenRect bounds = engine::ScreenRect::of(subject.transform());
    for (const engine::Transform* child : subject.transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const engine::ScreenRect r = engine::ScreenRect::of(*child);
        bounds = {glm::min(bounds.min, r.min), glm::max(bounds.max, r.max)};
    }
    return bounds;
}

// The part of `screen` inside `bounds` (screen pixels, origin lower-left).
engine::RgbImage cropped(const engine::RgbImage& screen, const engine::ScreenRect& bounds) {
    const int x0 = std::clamp(static_cast<int>(std::floor(bounds.min.x)), 0, screen.width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(bounds.max.x)), 0, screen.width);
    const int top =
        std::clamp(screen.height - static_cast<int>(std::ceil(bounds.max.y)), 0, screen.height);
    const int bottom =
        std::clamp(screen.height - static_cast<int>(std::floor(bounds.min.y)), 0, screen.height);
    if (screen.empty() || x1 <= x0 || bottom <= top) return screen;
    engine::RgbImage out{x1 - x0, bottom - top, {}};
    out.pixels.reserve(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = top; y < bottom; ++y)
        out.pixels.insert(out.pixels.end(), screen.at(x0, y), screen.at(x0, y) + out.width * 3);
    return out;
}
}  // namespace

std::string TakeScreenshot::FileNameFor(const std::string& prefix,
                                        const engine::LocalDateTime& at) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", at.year, at.month, at.day,
                  at.hour, at.minute, at.second);
    return prefix + stamp + ".png";
}

void TakeScreenshot::TakeAShot() {
    StartCoroutine(CaptureIt());
}

// The capture waits for the end of a frame drawn with only the picture, then
// the interface comes back with the flash over it while the file is written.
engine::Task TakeScreenshot::CaptureIt() {
    engine::ScreenCapture& capture = engine::ScreenCapture::instance();
    layOutNextNote();
    if (Ui) Ui->setActive(false);
    engine::Ref<engine::GameObject> subject(Picture ? Picture.get() : &gameObject());
    capture.setSubject(subject.get());
    co_await engine::WaitForEndOfFrame();
    engine::RgbImage shot = capture.readScreen();
    capture.clearSubject();
    if (subject) shot = cropped(shot, photoBounds(*subject));
    if (Ui) Ui->setActive(true);
    flash();

    engine::GalleryService& gallery = engine::GalleryService::current();
    const std::string fileName = FileNameFor(ScreenShotName, gallery.now());
    keys::ImageName.write(ScreenShotName);
    auto saving = gallery.saveInBackground(std::move(shot), GameName, fileName);
    do {
        co_await engine::NextFrame();
    } while (!gallery.saveDone(saving));
    const bool saved = gallery.finishSave(saving) == engine::GalleryService::SaveResult::Saved;
    engine::log().info(fileName);
    StartCoroutine(showNote(saved ? kSavedNote : kFailedNote));
}

// The flash fades out by its own tween, which also switches it off.
void TakeScreenshot::flash() {
    if (!blink) return;
    blink->setActive(true);
    if (!blink->getComponent<engine::DesignerTween>()) {
        engine::log().designerError("TakeScreenshot on " + gameObject().path() +
                                    ": the flash has no \"In\" tween to fade it out");
        blink->setActive(false);
        return;
    }
    engine::DesignerTween::Restart(*blink, "In");
}

// The next photo's note waits hidden from the moment the view shows, so
// that the window has its pill made before the photo is saved.
void TakeScreenshot::layOutNextNote() {
    using namespace engine::overlay;
    if (nextNote_) return;
    engine::GameObject& note = makeRect(gameObject(), kNextNoteName, {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {720, 130}, {0, kNoteHeight});
    note.setActive(false);
    engine::Image& pill = addImage(note, glm::vec4(1.0f));
    pill.sprite = engine::Assets::instance().sprite("shell/button_rose.svg");
    pill.raycastTarget = false;
    engine::GameObject& label = makeFill(note, "Label");
    engine::Text& line = addText(label, "", 50, kCream);
    line.bold = true;
    line.raycastTarget = false;
    nextNote_ = &note;
    engine::ArtAhead::instance().prepare(note);
}

// A short line over the scene, gone by itself.
engine::Task TakeScreenshot::showNote(std::string text) {
    removeNote();
    layOutNextNote();
    engine::Ref<engine::GameObject> shown = nextNote_;
    nextNote_ = nullptr;
    shown->setName(kNoteName);
    shown->transform().find("Label")->gameObject().getComponent<engine::Text>()->text =
        std::move(text);
    shown->setActive(true);
    co_await engine::WaitForSeconds(kNoteSeconds);
    if (shown) engine::GameObject::destroy(shown.get());
}

void TakeScreenshot::removeNote() {
    if (auto* note = gameObject().transform().find(kNoteName))
        engine::GameObject::destroy(&note->gameObject());
}

// The view offers a photo and a pick from the gallery: what each shows
// first is laid out hidden now.
void TakeScreenshot::OnEnable() {
    layOutNextNote();
    if (!pickerAhead_) pickerAhead_ = engine::GalleryService::current().layOutPickerAhead();
}

void TakeScreenshot::OnDisable() {
    // A capture cut short must not leave later frames showing only the picture.
    engine::ScreenCapture::instance().clearSubject();
    // The note speaks of the view the photo was taken in: leaving it ends the note.
    removeNote();
    for (engine::Ref<engine::GameObject>* ahead : {&nextNote_, &pickerAhead_}) {
        if (*ahead) engine::GameObject::destroy(ahead->get());
        *ahead = nullptr;
    }
}

void TakeScreenshot::GetFromGaller() {
    engine::Ref<TakeScreenshot> self(this);
    engine::GalleryService& gallery = engine::GalleryService::current();
    gallery.setPickAlbum(GameName);  // the window's picker shows the game's own album
    gallery.GetImageFromGallery(
        [self](std::optional<std::filesystem::path> path) {
            engine::log().info("Image path: " + (path ? path->string() : std::string()));
            if (path && self) self->showPicked(path->string());
        },
        "image/*", "");
}

void TakeScreenshot::showPicked(const std::string& path) {
    auto picture = engine::GalleryService::current().LoadImageAtPath(path, kPickedPictureSize);
    if (!picture) {
        engine::log().info("Couldn't load texture from " + path);
        return;
    }
    if (!ScreenImg) {
        engine::log().designerError("TakeScreenshot on " + gameObject().path() +
                                    " has no ScreenImg");
        return;
    }
    ScreenImg->sprite = picture->sprite;
    ScreenImg->gameObject().setActive(true);
}

void TakeScreenshot::reflect(engine::Reflector<TakeScreenshot>& r) {
    r.field("Ui", &TakeScreenshot::Ui);
    r.field("blink", &TakeScreenshot::blink);
    r.field("Picture", &TakeScreenshot::Picture);
    r.field("GameName", &TakeScreenshot::GameName);
    r.field("ScreenShotName", &TakeScreenshot::ScreenShotName);
    r.field("ScreenImg", &TakeScreenshot::ScreenImg);
    r.operation("TakeAShot", &TakeScreenshot::TakeAShot);
    r.operation("GetFromGaller", &TakeScreenshot::GetFromGaller);
}

ATELIER_REGISTER(TakeScreenshot)

}  // namespace game

#include "scenes/take_screenshot.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/render/screen_capture.h"
#include "shell/stored_keys.h"

namespace game {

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

// Each step waits for the end of the frame, so the capture reads a frame
// drawn without the interface and the flash shows for exactly one frame.
engine::Task TakeScreenshot::CaptureIt() {
    if (Ui) Ui->setActive(false);
    co_await engine::WaitForEndOfFrame();

    const engine::RgbImage shot = engine::ScreenCapture::instance().readScreen();
    engine::GalleryService& gallery = engine::GalleryService::current();
    const std::string fileName = FileNameFor(ScreenShotName, gallery.now());
    keys::ImageName.write(ScreenShotName);
    gallery.SaveImageToGallery(shot, GameName, fileName);

    if (Ui) Ui->setActive(true);
    co_await engine::WaitForEndOfFrame();
    if (blink) blink->setActive(true);
    co_await engine::WaitForEndOfFrame();
    if (blink) blink->setActive(false);
    engine::log().info(fileName);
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
    r.field("GameName", &TakeScreenshot::GameName);
    r.field("ScreenShotName", &TakeScreenshot::ScreenShotName);
    r.field("ScreenImg", &TakeScreenshot::ScreenImg);
    r.operation("TakeAShot", &TakeScreenshot::TakeAShot);
    r.operation("GetFromGaller", &TakeScreenshot::GetFromGaller);
}

ATELIER_REGISTER(TakeScreenshot)

}  // namespace game

#include "platform/render/screen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/headless_surface.h"
#include "platform/ui/canvas.h"

namespace engine {

bool RgbImage::savePng(const std::filesystem::path& file, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = "cannot write " + file.string() + ": " + why;
        return false;
    };
    if (empty()) return fail("no picture");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return fail(SDL_GetError());
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return rc == 0 ? true : fail(IMG_GetError());
}

ScreenCapture& ScreenCapture::instance() {
    static ScreenCapture capture;
    return capture;
}

void ScreenCapture::setSubject(const GameObject* subject) {
    subject_ = subject ? &subject->transform() : nullptr;
    subjectEngine_ = Engine::exists() ? &Engine::current() : nullptr;
}

bool ScreenCapture::shows(const Component& drawn) const {
    // A subject left behind by an engine that has gone limits nothing.
    if (!subject_ || !Engine::exists() || subjectEngine_ != &Engine::current()) return true;
    return drawn.transform().isChildOf(*subject_);
}

RgbImage ScreenCapture::drawOffscreen() {
    if (!Engine::exists()) return {};
    HeadlessSurface surface({Screen::width(), Screen::height()});
    surface.draw(Engine::current().scenes());
    return surface.readPixels();
}

RgbImage ScreenCapture::readScreen() {
    return source_ ? source_() : drawOffscreen();
}

void ScreenCapture::requestAtEndOfFrame(Callback done) {
    pending_.push_back(std::move(done));
    if (!source_) serveFromOffscreenNextFrame();
}

void ScreenCapture::frameRendered() {
    if (pending_.empty()) return;
    const RgbImage image = readScreen();
    // A callback may ask for the next frame; that waits for it.
    const auto callbacks = std::move(pending_);
    pending_.clear();
    for (const auto& fn : callbacks) fn(image);
}

// With nothing on screen the picture is drawn off-screen as the next frame
// begins, which shows the scenes as the last frame left them.
void ScreenCapture::serveFromOffscreenNextFrame() {
    if (!Engine::exists()) return;
    Engine* engine = &Engine::current();
    if (fallbackHook_ >= 0 && fallbackEngine_ == engine) return;
    fallbackEngine_ = engine;
    fallbackHook_ = engine->addFrameHook([this, engine] {
        engine->removeFrameHook(fallbackHook_);
        fallbackHook_ = -1;
        if (!source_) frameRendered();
    });
}

}  // namespace engine

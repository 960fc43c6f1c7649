/*
 * Produces the pictures of a run, in a window or off screen, and serves them to screen captures
 * and PNG files. The engine calls renderStep through the hook that attach sets; read hands out the
 * pixels and draws first if the last picture is stale; present shows the window's picture. The
 * flags current and drawnSincePresent carry the state between these calls. The hooks and the
 * capture source hold a raw pointer to Impl, so the destructor takes them back before Impl goes.
 */
#include "app/frame_output.h"

#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/start_up_marks.h"
#include "platform/render/game_window.h"
#include "platform/render/headless_surface.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/canvas.h"

namespace app {

struct FrameOutput::Impl {
    std::unique_ptr<engine::HeadlessSurface> surface;
    std::unique_ptr<engine::GameWindow> window;
    // Not owned; the engine that holds our hooks, or null before the first attach.
    engine::Engine* attached = nullptr;
    bool current = false;  // the picture shows the latest state
    // Kept apart from current: a present leaves the game state as it was but makes the back buffer
    // unusable.
    bool drawnSincePresent = false;

    void draw() {
        // Without an engine both flags stay as they are, so a later read tries again.
        if (!engine::Engine::exists()) return;
        engine::SceneManager& scenes = engine::Engine::current().scenes();
        engine::StartUpMarks::Step step("draw");
        if (surface) surface->draw(scenes);
        if (window) window->draw(scenes);
        current = drawnSincePresent = true;
    }

    // The engine's render step. The window draws every frame; a headless
    // run draws only when somebody looks (a capture, a screenshot), which
    // keeps simulated runs fast.
    void renderStep() {
        // The state has moved on, so a headless step that skips the drawing leaves the picture
        // marked stale for read().
        current = false;
        if (window || engine::ScreenCapture::instance().hasPendingRequests()) draw();
        engine::ScreenCapture::instance().frameRendered();
    }

    // What the player sees now: the window's back buffer is only defined
    // between drawing and showing, so draw again after a present.
    engine::RgbImage read() {
        // A second headless read in the same frame reuses the picture; a window read after a
        // present draws once more.
        if (!current || (window && !drawnSincePresent)) draw();
        if (surface) return surface->readPixels();
        if (window) return window->readPixels();
        return {};
    }

    // Lets the output be made before the engine. Once attached, it does nothing.
    void ensureAttached(FrameOutput& self) {
        if (!attached && engine::Engine::exists()) self.attach(engine::Engine::current());
    }
};

FrameOutput::FrameOutput(bool headless, int width, int height) : impl_(std::make_unique<Impl>()) {
    if (headless) {
        impl_->surface = std::make_unique<engine::HeadlessSurface>(glm::ivec2(width, height));
        if (!impl_->surface->ready()) error_ = impl_->surface->error();
    } else {
        // error_ is passed in to receive the reason for a failure; ready() looks at nothing else.
        impl_->window = engine::GameWindow::open({width, height}, error_);
    }
    if (!ready()) return;
    Impl* impl = impl_.get();
    engine::ScreenCapture::instance().setSource([impl] { return impl->read(); });
    impl_->ensureAttached(*this);
}

FrameOutput::~FrameOutput() {
    // The engine may be gone or replaced by now, so its address is compared before the pointer is
    // used.
    if (impl_->attached && engine::Engine::exists() &&
        &engine::Engine::current() == impl_->attached) {
        impl_->attached->setRenderHook(nullptr);
        impl_->attached->mainThread().setWakeUp(nullptr);
    }
    if (ready()) engine::ScreenCapture::instance().clearSource();
}

bool FrameOutput::displayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    // Only the environment is consulted, and a variable that is set but empty counts as missing.
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void FrameOutput::attach(engine::Engine& engine) {
    if (!ready()) return;
    impl_->attached = &engine;
    // The engine's canvases scale to the picture drawn for it.
    const glm::ivec2 size = frameSize();
    engine.screen().set(size.x, size.y);
    Impl* impl = impl_.get();
    engine.setRenderHook([impl] { impl->renderStep(); });
    // Lets work posted to the main thread end waitForEvent early; headless runs never sleep there.
    if (impl->window) engine.mainThread().setWakeUp([impl] { impl->window->wakeUp(); });
}

bool FrameOutput::pollEvents() {
    impl_->ensureAttached(*this);
    // True means carry on; false would end the runner's window loop.
    if (!impl_->window || !engine::Engine::exists()) return true;
    return impl_->window->pollEvents(engine::Engine::current());
}

bool FrameOutput::present() {
    impl_->ensureAttached(*this);
    if (!impl_->window) return false;  // headless frames are drawn when read
    // Happens when no engine frame ran since the last present: with whole frames, a loop turn that
    // owes 10 ms is short of 1/60 s and runs none.
    if (!impl_->drawnSincePresent) impl_->draw();
    bool shown = false;
    {
        // The inner block ends this step before finish() is called.
        engine::StartUpMarks::Step step("present");
        shown = impl_->window->present();
    }
    impl_->drawnSincePresent = false;
    engine::StartUpMarks::finish();
    return shown;
}

void FrameOutput::waitForEvent(double seconds) {
    if (impl_->window) impl_->window->waitForEvent(seconds);
}

bool FrameOutput::savePng(const std::filesystem::path& file) {
    if (!ready()) return false;
    impl_->ensureAttached(*this);
    // Draws even if current is set, since that flag does not notice changes made after the last
    // render step. read() then finds the picture fresh.
    impl_->draw();
    const engine::RgbImage image = impl_->read();
    std::string error;
    if (image.savePng(file, &error)) return true;
    if (engine::Engine::exists()) engine::log().error(error);
    return false;
}

glm::ivec2 FrameOutput::windowSize() const {
    return impl_->window ? impl_->window->windowSize() : glm::ivec2(0);
}

glm::ivec2 FrameOutput::frameSize() const {
    if (impl_->surface) return impl_->surface->size();
    if (impl_->window) return impl_->window->frameSize();
    return glm::ivec2(0);
}

void FrameOutput::setPointerObserver(std::function<void(PointerAction, glm::vec2)> fn) {
    if (!impl_->window) return;
    impl_->window->setPointerObserver(
        [fn = std::move(fn)](engine::GameWindow::PointerAction a, glm::vec2 at) {
            // The cast goes by number, so both enums must list their actions in the same order.
            // Calling an empty std::function would throw, hence the test.
            if (fn) fn(static_cast<PointerAction>(a), at);
        });
}

std::string FrameOutput::rendererName() const {
    if (impl_->window) return impl_->window->rendererName();
    return impl_->surface ? "software" : "none";
}

}  // namespace app

#include "platform/render/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/start_up_marks.h"
#include "platform/input/event_system.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

constexpr float kAspect = 9.0f / 16.0f;

// Fits a 9:16 window in the display's usable area.
glm::ivec2 fitToDisplay(glm::ivec2 size) {
    // Drivers without a real screen take any size.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0))
        return size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const float room =
        std::min(1.0f, std::min(usable.w * 0.95f / size.x, usable.h * 0.92f / size.y));
    return glm::max(glm::ivec2(glm::vec2(size) * room), glm::ivec2(90, 160));
}

}  // namespace

void GameWindow::prepareProcess() {
    // The game takes no typed text, so X11 need not parse the locale's table
    // of compose-key sequences when SDL opens its input method: that alone was
    // more than half of opening the display. A player's own setting stays.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // Where OpenGL is Mesa's software rasteriser, it wakes one thread per core
    // for every frame; the game redraws only small changed areas, which four
    // threads cover at half the idle cost of fifteen. Other drivers ignore it.
    setenv("LP_NUM_THREADS", "4", 0);
}

std::unique_ptr<GameWindow> GameWindow::open(glm::ivec2 size, std::string& error) {
    StartUpMarks::Step openStep("window");
    {
        StartUpMarks::Step step("video");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
    }
    std::unique_ptr<GameWindow> w(new GameWindow);
    const glm::ivec2 s = fitToDisplay(glm::max(size, glm::ivec2(1)));
    {
        StartUpMarks::Step step("sdl-window");
        w->window_ =
            SDL_CreateWindow("Beauty Atelier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.x,
                             s.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 90, 160);
    // SDL's software renderer shows its picture through the display's own
    // framebuffer calls rather than a hidden GL context of its own (on Mesa
    // that context alone cost a third of a core on the idle main menu).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The GPU where there is one; SDL's software renderer otherwise.
    StartUpMarks::Step rendererStep("renderer");
    w->sdlRenderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->sdlRenderer_)
        w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_);
    w->renderer_->setDrawsEveryFrame(true);
    // SDL's software renderer draws into the window's own picture, which
    // stays between frames; a GPU's back buffer does too where only the
    // changed part is shown and no buffers are swapped.
    w->partialPresent_ = PartialPresent::find(w->sdlRenderer_);
    w->keepsPicture_ = w->rendererName() == "software" || w->partialPresent_;
    if (Engine::exists())
        log().info("Window: " + w->rendererName() + " renderer" +
                   (w->partialPresent_ ? ", showing only what changed" : ""));
    w->renderer_->setTargetKeepsPicture(w->keepsPicture_);
    w->updateLayout();
    w->wakeUpEvent_ = SDL_RegisterEvents(1);
    return w;
}

GameWindow::~GameWindow() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user also closes SDL's D-Bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info;
    return sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 ? info.name : "none";
}

void GameWindow::updateLayout() {
    int outW = 1, outH = 1, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    pixelsPerPoint_ = {float(outW) / std::max(winW, 1), float(outH) / std::max(winH, 1)};
    glm::ivec2 frame{int(std::lround(outH * kAspect)), outH};
    if (frame.x > outW) frame = {outW, int(std::lround(outW / kAspect))};
    frameSize_ = glm::max(frame, glm::ivec2(1));
    frameOffset_ = (glm::ivec2(outW, outH) - frameSize_) / 2;
    renderer_->setFrame(frameOffset_, frameSize_);
    Screen::setSize(frameSize_.x, frameSize_.y);
}

glm::vec2 GameWindow::toScreen(glm::vec2 windowPoint) const {
    const glm::vec2 inFrame = windowPoint * pixelsPerPoint_ - glm::vec2(frameOffset_);
    return {inFrame.x, float(frameSize_.y) - inFrame.y};
}

// SDL hands touches over relative to the renderer's viewport (the frame once
// drawn, clamped to its edges), not to the window.
glm::vec2 GameWindow::fingerToScreen(float x, float y) const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdlRenderer_, &viewport);
    if (viewport.w <= 0 || viewport.h <= 0) {
        int w = 1, h = 1;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        viewport = {0, 0, w, h};
    }
    const glm::vec2 drawable{viewport.x + x * viewport.w, viewport.y + y * viewport.h};
    const glm::vec2 inFrame = drawable - glm::vec2(frameOffset_);
    return {inFrame.x, float(frameSize_.y) - inFrame.y};
}

void GameWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateLayout();
}

void GameWindow::sendPointer(Engine& engine, PointerAction action, glm::vec2 screen) {
    EventSystem& input = engine.input();
    switch (action) {
        case PointerAction::Down:
            input.pointerDown(0, screen);
            break;
        case PointerAction::Move:
            input.pointerMove(0, screen);
            break;
        case PointerAction::Up:
            input.pointerUp(0, screen);
            break;
    }
    lastPointer_ = screen;
    if (pointerObserver_) pointerObserver_(action, screen);
}

bool GameWindow::pollEvents(Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        updateLayout();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        renderer_->invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        engine.app().setForeground(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.app().setForeground(true);
                        break;
                    // A mouse drag that leaves the window (a browser page's
                    // canvas) ends there: its release may never arrive.
                    case SDL_WINDOWEVENT_LEAVE:
                        if (mouseDown_) {
                            mouseDown_ = false;
                            sendPointer(engine, PointerAction::Up, lastPointer_);
                        }
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Escape and a phone's back key are the game's back button.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                    !e.key.repeat)
                    engine.app().requestBack();
                if (e.key.keysym.sym == SDLK_F11 ||
                    ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                     (e.key.keysym.mod & KMOD_ALT)))
                    toggleFullscreen();
                break;
            // The mouse: left button only; SDL's mouse copies of touches are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = true;
                sendPointer(engine, PointerAction::Down,
                            toScreen({float(e.button.x), float(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                sendPointer(engine, PointerAction::Move,
                            toScreen({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                sendPointer(engine, PointerAction::Up,
                            toScreen({float(e.button.x), float(e.button.y)}));
                break;
            // Touch: the first finger down is the pointer until it lifts.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const glm::vec2 at = fingerToScreen(e.tfinger.x, e.tfinger.y);
                const long long id = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN && !fingerDown_ && !mouseDown_) {
                    fingerDown_ = true;
                    finger_ = id;
                    sendPointer(engine, PointerAction::Down, at);
                } else if (fingerDown_ && id == finger_ && e.type == SDL_FINGERMOTION) {
                    sendPointer(engine, PointerAction::Move, at);
                } else if (fingerDown_ && id == finger_ && e.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    sendPointer(engine, PointerAction::Up, at);
                }
                break;
            }
        }
    }
    return open;
}

void GameWindow::draw(SceneManager& scenes) {
    lastScenes_ = &scenes;
    if (renderer_->drawFrame(scenes)) {
        drawnSincePresent_ = true;
        backBufferCurrent_ = true;
    }
}

glm::ivec2 GameWindow::windowSize() const {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) return {0, 0};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// A frame in which nothing changed is not shown again: the window keeps
// showing the last one.
bool GameWindow::present() {
    if (!drawnSincePresent_) return false;
    if (partialPresent_)
        partialPresent_->show(renderer_->lastDrawnArea());
    else
        SDL_RenderPresent(sdlRenderer_);
    drawnSincePresent_ = false;
    backBufferCurrent_ = keepsPicture_;
    return true;
}

void GameWindow::waitForEvent(double seconds) {
    const int ms = int(std::ceil(std::max(0.0, seconds) * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void GameWindow::wakeUp() {
    if (wakeUpEvent_ == 0 || wakeUpEvent_ == uint32_t(-1)) return;
    SDL_Event e{};
    e.type = wakeUpEvent_;
    SDL_PushEvent(&e);
}

RgbImage GameWindow::readPixels() {
    // A GPU's back buffer is undefined once shown: draw the frame again to read it.
    if (!backBufferCurrent_ && lastScenes_) {
        renderer_->invalidate();
        draw(*lastScenes_);
    }
    return renderer_->readPixels();
}

}  // namespace engine

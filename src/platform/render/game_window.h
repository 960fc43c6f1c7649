#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/partial_present.h"
#include "platform/render/renderer.h"

struct SDL_Window;

namespace engine {

class Engine;
class SceneManager;

// The player's portrait window. The 9:16 frame is letterboxed inside it at
// the drawable (high-density) size, so the picture stays sharp; the screen
// size the canvases scale to follows the frame. Mouse and touch both drive
// pointer 0; focus loss and minimising send the game to the background.
class GameWindow {
  public:
    enum class PointerAction { Down, Move, Up };
    using PointerObserver = std::function<void(PointerAction, glm::vec2 screen)>;

    // Settings for the display libraries that must be made before any other
    // thread starts (they change the process's environment): call first
    // thing in main.
    static void prepareProcess();
    // A window of about `size` points (shrunk to fit the display); null with
    // `error` set when no window can be opened.
    static std::unique_ptr<GameWindow> open(glm::ivec2 size, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles window and input events; false once the player closed the window.
    bool pollEvents(Engine& engine);
    void draw(SceneManager& scenes);
    // Shows the frame; false when nothing changed, so nothing was shown.
    bool present();
    // Sleeps until an event comes (input, a window event, wakeUp) or
    // `seconds` pass; the event stays queued for pollEvents.
    void waitForEvent(double seconds);
    // Makes a waitForEvent return; safe from any thread.
    void wakeUp();
    RgbImage readPixels();

    void toggleFullscreen();
    // The window's size in points, as the player left it (not while full screen).
    glm::ivec2 windowSize() const;
    // Where the frame sits in the window's drawable pixels (top-left origin).
    glm::ivec2 frameOffset() const { return frameOffset_; }
    glm::ivec2 frameSize() const { return frameSize_; }
    // A window point (SDL's logical coordinates) as a screen point.
    glm::vec2 toScreen(glm::vec2 windowPoint) const;
    std::string rendererName() const;
    Renderer& renderer() { return *renderer_; }
    // Sees every pointer action the window sends (input recording).
    void setPointerObserver(PointerObserver fn) { pointerObserver_ = std::move(fn); }

  private:
    GameWindow() = default;
    void updateLayout();
    void sendPointer(Engine& engine, PointerAction action, glm::vec2 screen);
    glm::vec2 fingerToScreen(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PartialPresent> partialPresent_;  // null: whole frames are swapped
    glm::ivec2 frameOffset_{0};
    glm::ivec2 frameSize_{1};
    glm::vec2 pixelsPerPoint_{1.0f};
    SceneManager* lastScenes_ = nullptr;
    bool drawnSincePresent_ = false;
    bool backBufferCurrent_ = false;  // the back buffer holds the latest frame
    bool keepsPicture_ = false;       // the software renderer's window picture stays
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    long long finger_ = 0;      // the finger that drives the pointer
    glm::vec2 lastPointer_{0};  // where the pointer was last sent, in screen pixels
    PointerObserver pointerObserver_;
    uint32_t wakeUpEvent_ = 0;  // SDL's user event number for wakeUp
};

}  // namespace engine

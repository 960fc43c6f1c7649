#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

// Shows only the part of an OpenGL window's back buffer that changed, where
// the driver can (GLX_MESA_copy_sub_buffer: Mesa's drivers on X11). With no
// buffer swap the back buffer keeps its picture from frame to frame, so a
// frame redraws what changed straight into it and copies just that out: no
// picture of the whole frame kept aside, no whole-frame copy or present for
// a pulsing button.
class PartialPresent {
  public:
    // Null where the renderer does not draw through GLX or the driver lacks
    // the extension; the window then swaps whole frames.
    static std::unique_ptr<PartialPresent> find(SDL_Renderer* renderer);

    // Sends what is drawn so far and shows `area` of it (target pixels,
    // top-left origin) on the window.
    void show(const SDL_Rect& area);

  private:
    using Display = void;
    using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);

    PartialPresent() = default;

    SDL_Renderer* renderer_ = nullptr;
    Display* display_ = nullptr;
    unsigned long drawable_ = 0;
    CopySubBuffer copySubBuffer_ = nullptr;
};

}  // namespace engine

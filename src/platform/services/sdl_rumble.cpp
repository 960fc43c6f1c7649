/*
 * Opens SDL's first haptic device and wraps it in a callable for HapticsService, or returns an
 * empty one.
 */
#include "platform/services/sdl_rumble.h"

#include <SDL2/SDL.h>

#include <memory>

#include "platform/core/engine.h"

namespace engine {

HapticsService::Rumble sdlRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return {};
    // The returned callable shares ownership, so the device closes when its last copy goes. The
    // deleter also runs for a failed open, hence its null check.
    std::shared_ptr<SDL_Haptic> device(SDL_HapticOpen(0), [](SDL_Haptic* h) {
        if (h) SDL_HapticClose(h);
    });
    if (!device || SDL_HapticRumbleInit(device.get()) != 0) {
        log().info(std::string("Haptics: no rumble on this device (") + SDL_GetError() + ")");
        return {};
    }
    return [device](float strength, int milliseconds) {
        SDL_HapticRumblePlay(device.get(), strength, static_cast<Uint32>(milliseconds));
    };
}

}  // namespace engine

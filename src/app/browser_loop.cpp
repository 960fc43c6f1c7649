// The game's frame loop in a browser page: the browser calls back once per
// display frame, and the page stays responsive between frames.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>

#include "app/frame_output.h"
#include "app/game_runner.h"
#include "app/input_script.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A longer gap (a tab in the background) counts as this much game time.
constexpr double kLongestFrame = 0.1;

struct BrowserClock {
    double lastMs = 0;
    double owed = 0;
    bool firstFrameShown = false;
};
BrowserClock g_clock;

}  // namespace

int GameRunner::runInBrowser() {
    g_clock.lastMs = emscripten_get_now();
    emscripten_set_main_loop_arg([](void* self) { static_cast<GameRunner*>(self)->browserFrame(); },
                                 this, 0, true);
    return 0;  // not reached: the browser owns the loop from here
}

void GameRunner::browserFrame() {
    const double now = emscripten_get_now();
    const double dt = std::min((now - g_clock.lastMs) / 1000.0, kLongestFrame);
    g_clock.lastMs = now;
    bool running = output_->pollEvents();
    // A script plays on whole 1/60 s frames, as it does headless.
    if (running && script_) {
        g_clock.owed += dt;
        while (running && g_clock.owed >= kFrameSeconds - 1e-9) {
            running = frame(kFrameSeconds);
            g_clock.owed -= kFrameSeconds;
        }
    } else if (running) {
        running = frame(dt);
    }
    output_->present();
    // The page's frame counter (how smoothly the game runs there).
    EM_ASM({ Module.framesShown = (Module.framesShown || 0) + 1; });
    if (!g_clock.firstFrameShown) {
        g_clock.firstFrameShown = true;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    if (running) return;
    emscripten_cancel_main_loop();
    const int status = finish();
    EM_ASM(
        {
            if (Module.onGameEnded) Module.onGameEnded($0);
        },
        status);
}

}  // namespace app
#endif

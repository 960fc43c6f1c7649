// What the page's test client may ask the running game in a browser: where an
// object is, whether a script's check holds, and what the store holds. The
// client then plays the level with real touches on the canvas.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/store.h"

namespace {

// The answer stays valid until the next call, long enough for the page to copy it.
const char* answer(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

}  // namespace

extern "C" {

// {"x": .., "y": .., "active": ..}: the object's centre as fractions of the
// game's frame from its top-left corner; null when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* atelier_locate(const char* path) {
    if (!engine::Engine::exists()) return "null";
    engine::GameObject* object = app::findObject(path);
    if (!object) return "null";
    const glm::dvec2 at = app::fractionOfScreenPoint(app::screenCentreOf(*object));
    return answer(
        nlohmann::json{{"x", at.x}, {"y", at.y}, {"active", object->activeInHierarchy()}}.dump());
}

// Runs one "check" line of an input script now: "" when it holds, else why not.
EMSCRIPTEN_KEEPALIVE const char* atelier_check(const char* line) {
    if (!engine::Engine::exists()) return "the game is not running";
    // Only checks: input comes from the page's touches, never from here.
    const auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_object() || parsed.value("action", "") != "check") return "not a check";
    std::string error;
    auto script = app::InputScript::parse(line, "check", error);
    if (!script) return answer(error);
    script->step(0);
    return script->failed() ? answer(script->error()) : "";
}

// Everything the player's store holds, as --dump-prefs prints it.
EMSCRIPTEN_KEEPALIVE const char* atelier_stored_state() {
    if (!engine::Engine::exists()) return "{}";
    return answer(engine::Engine::current().store().dump().dump());
}
}
#endif

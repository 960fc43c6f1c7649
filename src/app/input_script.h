#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

// Plays an input script: JSON lines, one action a line, naming objects by
// their path in the open scene (or among the survivors). It acts through
// real pointer input, exactly as a player's finger would. See README.md for
// the actions.
class InputScript {
public:
    struct Hooks {
        std::function<bool(const std::string& name)> screenshot;  // false: could not write
        std::filesystem::path outputDir;                          // for dumps
    };

    // Reads and checks every line first; returns an error naming the line.
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> parse(const std::string& text, const std::string& label,
                                            std::string& error);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Advances by one frame of `dt` game-clock seconds, before the engine's frame.
    void step(double dt);
    bool finished() const { return next_ >= actions_.size() && !current_; }
    bool failed() const { return !error_.empty(); }
    bool quitRequested() const { return quit_; }
    const std::string& error() const { return error_; }

private:
    struct Action {
        int line = 0;
        nlohmann::json data;
        std::string kind;
    };
    struct Running {
        const Action* action;
        double elapsed = 0;
        double duration = 0;
        glm::vec2 from{0}, to{0};
        bool started = false;
    };

    void run(double dt);
    bool begin(const Action& a);
    bool advance(Running& r, double dt);
    void fail(const Action& a, const std::string& why);

    std::optional<glm::vec2> pointOf(const Action& a, const char* key);
    engine::GameObject* find(const std::string& path);
    bool check(const Action& a);
    bool dump(const Action& a);

    std::string label_;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::optional<Running> current_;
    Hooks hooks_;
    std::string error_;
    bool quit_ = false;
    bool pointerDown_ = false;
    glm::vec2 pointer_{0};
};

// Finds a scene object by path in the open scene, then among the survivors.
engine::GameObject* findObject(const std::string& path);
// The centre of an object's rectangle on screen (lower-left origin).
glm::vec2 screenCentreOf(const engine::GameObject& object);

}  // namespace app

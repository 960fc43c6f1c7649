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
//
// Timing: step() runs before each engine frame. Actions that take no time
// (press, release, an instant move, checks) run one after another in the
// same step; a wait of n frames' worth of seconds lets exactly n frames run.
// A check, dump or screenshot that follows input queued in the same step
// waits one frame, so that it sees what that input did.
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

    // Advances by one frame of `dt` seconds of the run's clock, before the engine's frame.
    void step(double dt);
    bool finished() const { return next_ >= actions_.size() && !current_; }
    bool failed() const { return !error_.empty(); }
    bool quitRequested() const { return quit_; }
    const std::string& error() const { return error_; }
    // True when the last step queued pointer input the engine has not seen yet.
    bool inputPending() const { return inputThisStep_; }
    size_t actionCount() const { return actions_.size(); }
    // The script line of the action under way (0 before the first and after the last).
    int currentLine() const { return current_ ? current_->action->line : 0; }

  private:
    enum class Kind {
        Wait,
        WaitFor,
        Tap,
        Press,
        Move,
        Drag,
        Rub,
        Hold,
        Release,
        Background,
        Foreground,
        Network,
        Screenshot,
        Check,
        Dump,
        Quit,
        Back,
        FinishLevel
    };
    struct Action {
        int line = 0;
        Kind kind = Kind::Wait;
        std::string name;  // as written
        nlohmann::json data;
    };
    struct Running {
        const Action* action = nullptr;
        int stage = 0;
        double elapsed = 0;
        glm::vec2 from{0}, to{0};
    };
    enum class Progress { Done, Blocked, Failed };

    static bool validate(Action& a, std::string& why);
    static bool withinBounds(const Action& a, std::string& why);

    Progress advance(Running& r, double dt);
    Progress timed(Running& r, double dt, double seconds);
    Progress moving(Running& r, double dt);
    Progress rubbing(Running& r, double dt);
    Progress fail(const Action& a, const std::string& why);

    // The screen point an action names under `key` ("object"/"at" or "to").
    std::optional<glm::vec2> pointOf(const Action& a, const nlohmann::json& where);
    Progress check(const Action& a);
    Progress dump(const Action& a);
    Progress screenshot(const Action& a);
    Progress finishLevel(const Action& a);

    void down(glm::vec2 at);
    void moveTo(glm::vec2 at);
    void up(glm::vec2 at);

    std::string label_;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::optional<Running> current_;
    Hooks hooks_;
    std::string error_;
    bool quit_ = false;
    bool inputThisStep_ = false;
    glm::vec2 pointer_{0};
};

// Finds a scene object by path in the open scene, then among the survivors.
engine::GameObject* findObject(const std::string& path);
// The centre of an object's rectangle on screen (lower-left origin).
glm::vec2 screenCentreOf(const engine::GameObject& object);
// A point given as fractions of the screen from its top-left corner, in
// screen pixels from the lower-left; and back. Doubles, so that a recorded
// point comes back as the very same pixel position.
glm::vec2 screenPointOfFraction(glm::dvec2 fraction);
glm::dvec2 fractionOfScreenPoint(glm::vec2 screen);

}  // namespace app

/*
 * Plays a script of pointer input, app events and checks against the running game, one JSON object
 * to a line. load passes the file's text to parse, which holds each line against a table of
 * actions, so a malformed line is refused before anything runs. From then on step is called once a
 * frame and carries actions through advance until one blocks; that one resumes on the next call.
 * Pointer actions share the last pointer position and a flag that keeps checks, dumps and
 * screenshots waiting until the engine has had a frame to handle the input. The first failure
 * stores one message and stops the script.
 */
#include "app/input_script.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "app/state_dump.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/json_text.h"
#include "platform/data/reflection.h"
#include "platform/input/event_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/level_manager.h"

namespace app {

namespace {

using nlohmann::json;

// The script's presses, moves and releases all go out under this one id, so a press, a move and a
// release written as separate lines belong to the same finger.
constexpr int kPointer = 0;
// Wait times written as seconds still land on whole frames.
constexpr double kTimeSlack = 1e-6;

// Bounds on what a line may ask for: no script step needs more than an hour
// of game time, a rub wider than the screen, or a point more than a screen
// off its edges; beyond them a number is a typo (or would overflow).
struct Bound {
    const char* key;
    // Inclusive: a wait of exactly 3600 seconds passes.
    double max;
    // Fills the message when the bound is passed, as in: "seconds" is 4000, more than an hour
    // (3600).
    const char* meaning;
};
// The radius is in the canvas's reference units, not pixels; rubbing scales it to the real screen
// height.
constexpr Bound kBounds[] = {{"seconds", 3600.0, "an hour"},
                             {"timeout", 3600.0, "an hour"},
                             {"radius", engine::Canvas::kReferenceHeight, "the screen's height"}};
constexpr double kPointMin = -1.0, kPointMax = 2.0;

// What a field of an action may hold.
enum class FieldType { Number, Bool, Text, Point, Target, PlainName };

// One key an action accepts besides "action" itself, with the kind of value it must hold.
struct Field {
    const char* name;
    FieldType type;
};

// What validate accepts for one action. A key that is in neither fields nor "action" is refused,
// so each required key must be listed in fields as well.
struct ActionRule {
    const char* name;
    int kind;  // InputScript::Kind, by position
    std::vector<Field> fields;
    std::vector<const char*> required;
    bool needsPoint = false;  // "object" or "at"
};

const std::vector<ActionRule>& actionRules() {
    using F = FieldType;
    // validate casts the number in each row straight to Kind, so the numbers must follow the order
    // of that enum. A new action needs a row here, its place in the enum and a case in advance; a
    // new optional field needs a row entry here, or scripts that use it are refused.
    static const std::vector<ActionRule> table = {
        {"wait", 0, {{"seconds", F::Number}}, {"seconds"}},
        {"waitFor", 1, {{"object", F::Text}, {"timeout", F::Number}}, {"object"}},
        {"tap", 2, {{"object", F::Text}, {"at", F::Point}}, {}, true},
        {"press", 3, {{"object", F::Text}, {"at", F::Point}}, {}, true},
        {"move", 4, {{"object", F::Text}, {"at", F::Point}, {"seconds", F::Number}}, {}, true},
        {"drag",
         5,
         {{"object", F::Text},
          {"at", F::Point},
          {"to", F::Target},
          {"seconds", F::Number},
          {"release", F::Bool}},
         {"to"},
         true},
        {"rub",
         6,
         {{"object", F::Text},
          {"at", F::Point},
          {"seconds", F::Number},
          {"radius", F::Number},
          {"release", F::Bool}},
         {},
         true},
        {"hold", 7, {{"seconds", F::Number}}, {"seconds"}},
        {"release", 8, {{"object", F::Text}, {"at", F::Point}}, {}},
        {"background", 9, {}, {}},
        {"foreground", 10, {}, {}},
        {"network", 11, {{"reachable", F::Bool}}, {"reachable"}},
        {"screenshot", 12, {{"name", F::PlainName}}, {"name"}},
        {"check",
         13,
         {{"object", F::Text},
          {"exists", F::Bool},
          {"active", F::Bool},
          {"component", F::Text},
          {"enabled", F::Bool},
          {"text", F::Text},
          {"sprite", F::Text},
          {"fill", F::Number},
          {"alpha", F::Number},
          {"value", F::Number},
          {"playing", F::Bool},
          {"tolerance", F::Number}},
         {"object"}},
        {"dump", 14, {{"file", F::PlainName}}, {}},
        {"quit", 15, {}, {}},
        {"back", 16, {}, {}},
        {"finishLevel", 17, {}, {}},
    };
    return table;
}

// Exactly two numbers. pointOf and withinBounds also use this to tell a point from an object path,
// since "to" may hold either.
bool isPoint(const json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// A file name that stays inside the output folder.
bool isPlainName(const json& j) {
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    // dump appends the name to the output folder, so both kinds of slash and the two dot names are
    // refused.
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos;
}

std::string typeWanted(FieldType t) {
    switch (t) {
        case FieldType::Number:
            return "a number";
        case FieldType::Bool:
            return "true or false";
        case FieldType::Text:
            return "a text";
        case FieldType::Point:
            return "a point [x, y] (fractions of the screen)";
        case FieldType::Target:
            return "an object path or a point [x, y]";
        case FieldType::PlainName:
            return "a plain file name (no folders)";
    }
    return "a value";
}

// Once a value has passed here, the typed reads later in validate, withinBounds and advance find
// the type they ask for.
bool fieldFits(FieldType t, const json& j) {
    switch (t) {
        case FieldType::Number:
            // Infinity would pass as a number but could never be waited out, so only finite values
            // fit.
            return j.is_number() && std::isfinite(j.get<double>());
        case FieldType::Bool:
            return j.is_boolean();
        case FieldType::Text:
            return j.is_string();
        case FieldType::Point:
            return isPoint(j);
        case FieldType::Target:
            return j.is_string() || isPoint(j);
        case FieldType::PlainName:
            return isPlainName(j);
    }
    return false;
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// The registered class name of a component ("Image", "DemoTool").
std::string classNameOf(const engine::Component& c) {
    // The lookup goes by the component's own type, so a check must name the exact registered
    // class; the name of a base class does not match.
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(typeid(c));
    return info ? info->name : "";
}

// "applying, click": the clips a source is playing, for a failed check.
std::string playingText(const engine::AudioSource& source) {
    std::string text;
    for (const std::string& name : source.playingClips()) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The stream prints up to six significant digits and drops trailing zeros, so a limit reads 3600
// and not 3600.000000.
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// The active scene is searched first, so where both scenes hold the same path, its object hides
// the persistent one.
engine::GameObject* findObject(const std::string& path) {
    auto& scenes = engine::Engine::current().scenes();
    if (engine::GameObject* o = scenes.activeScene().find(path)) return o;
    return scenes.persistentScene().find(path);
}

glm::vec2 screenCentreOf(const engine::GameObject& object) {
    const engine::ScreenRect r = engine::ScreenRect::of(object.transform());
    return (r.min + r.max) * 0.5f;
}

// Script fractions count y down from the top while screen points count it up, hence the flip. On a
// 1920 by 1080 screen, (0.25, 0.25) becomes x = 480 and y = 1080 - 270 = 810.
glm::vec2 screenPointOfFraction(glm::dvec2 f) {
    const double w = engine::Screen::width(), h = engine::Screen::height();
    return {static_cast<float>(f.x * w), static_cast<float>(h - f.y * h)};
}

// The inverse of screenPointOfFraction; the recorder writes its points with it, so the two must
// change together. On a 1920 by 1080 screen, (480, 810) gives back (0.25, 0.25).
glm::dvec2 fractionOfScreenPoint(glm::vec2 p) {
    const double w = engine::Screen::width(), h = engine::Screen::height();
    return {p.x / w, (h - p.y) / h};
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Messages about a line carry just the file's name as label, while the one above shows the
    // whole path. An empty file parses to a script with no actions.
    return parse(text.str(), file.filename().string(), error);
}

// Stops at the first bad line and returns no script at all, so a partly valid file never runs. The
// line numbers count blank and comment lines too and match what an editor shows.
std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& label,
                                              std::string& error) {
    InputScript script;
    script.label_ = label;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The carriage return counts as blank, so an empty line in a file with Windows line ends
        // is skipped as well.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string where = label + ":" + std::to_string(number) + ": ";
        std::string problem;
        json data = engine::parseDesignerJson(line, &problem);
        if (data.is_discarded()) {
            // Quotes at most 80 characters of the line, from its first visible one, to keep the
            // message short.
            error = where + problem + ": " + line.substr(first, 80);
            return std::nullopt;
        }
        Action a;
        a.line = number;
        a.data = std::move(data);
        std::string why;
        if (!validate(a, why)) {
            error = where + why;
            return std::nullopt;
        }
        script.actions_.push_back(std::move(a));
    }
    return script;
}

// The order matters: the action picks the rule, the rule settles which keys and types are allowed,
// and the later tests read values relying on those types. Object paths are not looked up here,
// because the object may only exist once the script has got that far.
bool InputScript::validate(Action& a, std::string& why) {
    if (!a.data.is_object() || !a.data.contains("action") || !a.data["action"].is_string()) {
        why =
            "each line needs an \"action\", e.g. {\"action\": \"tap\", \"object\": "
            "\"Canvas/Play\"}";
        return false;
    }
    a.name = a.data["action"].get<std::string>();
    const ActionRule* rule = nullptr;
    for (auto& s : actionRules())
        if (a.name == s.name) rule = &s;
    if (!rule) {
        std::string names;
        for (auto& s : actionRules()) names += std::string(names.empty() ? "" : ", ") + s.name;
        why = "unknown action " + inQuotes(a.name) + " (" + names + ")";
        return false;
    }
    a.kind = static_cast<Kind>(rule->kind);
    for (auto& [key, value] : a.data.items()) {
        if (key == "action") continue;
        const Field* field = nullptr;
        for (auto& f : rule->fields)
            if (key == f.name) field = &f;
        if (!field) {
            // Refusing unknown keys catches a misspelt optional one, which would otherwise fall
            // back to its default unnoticed: a drag with "secnds": 3 would take half a second.
            why = a.name + ": unknown field " + inQuotes(key);
            return false;
        }
        if (!fieldFits(field->type, value)) {
            why = a.name + ": " + inQuotes(key) + " must be " + typeWanted(field->type);
            return false;
        }
    }
    for (const char* r : rule->required)
        if (!a.data.contains(r)) {
            why = a.name + ": needs " + inQuotes(r);
            return false;
        }
    // The two sides are equal when both keys are present or both are missing, so this demands
    // exactly one of them.
    if (rule->needsPoint && a.data.contains("object") == a.data.contains("at")) {
        why = a.name + ": needs either \"object\" or \"at\"";
        return false;
    }
    if (a.kind == Kind::Check) {
        if (a.data.contains("enabled") && !a.data.contains("component")) {
            why = "check: \"enabled\" needs the \"component\" it is about";
            return false;
        }
        // check casts the component it finds to AudioSource when "playing" is given, and this test
        // is what makes that cast valid.
        if (a.data.contains("playing") && a.data.value("component", "") != "AudioSource") {
            why = "check: \"playing\" is about an \"AudioSource\" component";
            return false;
        }
        // "tolerance" alone does not count, as it only tunes other comparisons. "enabled" and
        // "playing" need no entry because each already requires "component".
        bool any = false;
        for (const char* k :
             {"exists", "active", "component", "text", "sprite", "fill", "alpha", "value"})
            any = any || a.data.contains(k);
        if (!any) {
            why =
                "check: says nothing to check (active, component, text, sprite, fill, alpha, "
                "value or exists)";
            return false;
        }
    }
    return withinBounds(a, why);
}

// Runs last in validate, when every bounded key is known to hold a finite number.
bool InputScript::withinBounds(const Action& a, std::string& why) {
    for (const Bound& b : kBounds) {
        if (!a.data.contains(b.key)) continue;
        const double v = a.data[b.key].get<double>();
        if (v < 0) {
            why = a.name + ": " + inQuotes(b.key) + " cannot be negative";
            return false;
        }
        if (v > b.max) {
            why = a.name + ": " + inQuotes(b.key) + " is " + number(v) + ", more than " +
                  b.meaning + " (" + number(b.max) + ")";
            return false;
        }
    }
    for (const char* k : {"at", "to"}) {
        // A "to" that holds an object path has no numbers to bound and is skipped.
        if (!a.data.contains(k) || !isPoint(a.data[k])) continue;
        for (const json& f : a.data[k])
            if (f.get<double>() < kPointMin || f.get<double>() > kPointMax) {
                why = a.name + ": " + inQuotes(k) + " lies more than a screen off its edges " +
                      "(fractions run from " + number(kPointMin) + " to " + number(kPointMax) + ")";
                return false;
            }
    }
    return true;
}

// Several actions can finish in one step: each one that is done makes way for the next within the
// same frame, and only a blocked one ends the loop. After a failure or a quit, further calls do
// nothing.
void InputScript::step(double dt) {
    // The flag covers a single step, so a check held back by it gets through on the next call,
    // after the engine has run a frame.
    inputThisStep_ = false;
    while (!failed() && !quit_) {
        if (!current_) {
            if (next_ >= actions_.size()) return;
            // Holds a pointer into actions_, so that list must not change while an action is
            // running.
            current_ = Running{&actions_[next_++]};
        }
        const Progress p = advance(*current_, dt);
        if (p == Progress::Blocked) return;
        current_.reset();
    }
}

// Setting error_ is what ends the script; the returned value only lets callers fail in one
// statement. The message reads like "demo:12: tap: no object ...".
InputScript::Progress InputScript::fail(const Action& a, const std::string& why) {
    error_ = label_ + ":" + std::to_string(a.line) + ": " + a.name + ": " + why;
    return Progress::Failed;
}

// down, moveTo and up each note the position and raise the flag before queuing the event. A later
// move starts from that position, and a release without a point lifts there.
void InputScript::down(glm::vec2 at) {
    pointer_ = at;
    inputThisStep_ = true;
    engine::Engine::current().input().pointerDown(kPointer, at);
}

void InputScript::moveTo(glm::vec2 at) {
    pointer_ = at;
    inputThisStep_ = true;
    engine::Engine::current().input().pointerMove(kPointer, at);
}

void InputScript::up(glm::vec2 at) {
    pointer_ = at;
    inputThisStep_ = true;
    engine::Engine::current().input().pointerUp(kPointer, at);
}

// Takes a point as it is, or finds the centre of the named object at this moment. When it returns
// nothing, fail has already stored the message, so callers just return Failed.
std::optional<glm::vec2> InputScript::pointOf(const Action& a, const json& where) {
    if (isPoint(where))
        return screenPointOfFraction({where[0].get<double>(), where[1].get<double>()});
    const std::string path = where.get<std::string>();
    engine::GameObject* o = findObject(path);
    if (!o) {
        fail(a, "no object " + inQuotes(path) + " in the open scene");
        return std::nullopt;
    }
    if (!o->activeInHierarchy()) {
        fail(a, inQuotes(path) + " is not active");
        return std::nullopt;
    }
    return screenCentreOf(*o);
}

// Counts this frame towards `seconds`; done once they have all passed.
InputScript::Progress InputScript::timed(Running& r, double dt, double seconds) {
    // Tested before the frame is counted, so the action after a wait starts exactly that many
    // frames later. With 0.05 s at 60 frames a second, three steps block and the fourth is done
    // and goes straight on to the next action. The slack absorbs rounding in the summed frame
    // times, and zero seconds takes no frame.
    if (r.elapsed >= seconds - kTimeSlack) return Progress::Done;
    r.elapsed += dt;
    return Progress::Blocked;
}

// Moves the pointer along from `from` to `to` over the action's seconds,
// one step a frame, starting in the frame the move begins.
InputScript::Progress InputScript::moving(Running& r, double dt) {
    const double seconds = r.action->data.value("seconds", 0.5);
    // Counted before the position is worked out, unlike in timed, so the first frame already
    // moves: over 0.5 s at 60 frames a second it covers 1/30 of the way.
    r.elapsed += dt;
    // Zero seconds jumps to the end at once and avoids dividing by zero. Recorded moves rely on
    // this: they carry "seconds": 0 and must land in the frame they were recorded in.
    const double t = seconds <= kTimeSlack ? 1.0 : std::min(1.0, r.elapsed / seconds);
    moveTo(r.from + (r.to - r.from) * static_cast<float>(t));
    return t >= 1.0 - kTimeSlack ? Progress::Done : Progress::Blocked;
}

// Back and forth across the point, two strokes a second, with a little
// up-and-down as a finger rubbing cream in would.
InputScript::Progress InputScript::rubbing(Running& r, double dt) {
    const json& d = r.action->data;
    const double seconds = d.value("seconds", 2.0);
    // The default of 60 is in reference units; scaling by the screen height keeps the rub the same
    // size relative to the canvas at other resolutions.
    const float radius = d.value("radius", 60.0f) * static_cast<float>(engine::Screen::height()) /
                         engine::Canvas::kReferenceHeight;
    r.elapsed += dt;
    const double phase = 2.0 * std::numbers::pi * 2.0 * r.elapsed;
    // The upward swing has half the frequency and 0.3 of the width. At 0.125 s the phase is a
    // quarter turn, so the pointer is a full radius to the right and about 0.21 of a radius up.
    // After the default 2 s both sines are back at zero, on the starting point.
    moveTo(r.from + radius * glm::vec2(std::sin(phase), 0.3 * std::sin(phase * 0.5)));
    return r.elapsed >= seconds - kTimeSlack ? Progress::Done : Progress::Blocked;
}

// Does one frame's work for an action. Blocked keeps the action for the next step, with its stage
// and elapsed time in r; Done lets the next action start in this same step.
InputScript::Progress InputScript::advance(Running& r, double dt) {
    const Action& a = *r.action;
    const json& d = a.data;
    engine::Engine& engine = engine::Engine::current();
    // Sets both ends to the one point, so tap, press, rub and release need only r.from; drag
    // replaces r.to afterwards.
    auto start = [&](const json& where) -> bool {
        auto p = pointOf(a, where);
        if (p) r.from = r.to = *p;
        return p.has_value();
    };
    // Null when the line gives neither key, which only a release may do among the pointer actions.
    // If a release gives both, the object wins.
    const json& point = d.contains("object") ? d["object"] : d.value("at", json());

    switch (a.kind) {
        case Kind::Wait:
        case Kind::Hold:
            // validate has made sure "seconds" is there; reading a missing key from a const object
            // is not allowed. A hold waits just as a wait does and leaves the pointer as the
            // earlier lines put it.
            return timed(r, dt, d["seconds"].get<double>());

        case Kind::WaitFor: {
            const std::string path = d["object"].get<std::string>();
            engine::GameObject* o = findObject(path);
            // Looked at before the timeout, so an object that turns active in the very last frame
            // still counts, and a timeout of 0 means one look.
            if (o && o->activeInHierarchy()) return Progress::Done;
            const double timeout = d.value("timeout", 30.0);
            if (r.elapsed >= timeout - kTimeSlack)
                return fail(
                    a, inQuotes(path) + " did not become active within " + number(timeout) + " s");
            r.elapsed += dt;
            return Progress::Blocked;
        }

        case Kind::Tap:
            // Press and release fall in different frames, so the engine gets to see the pointer
            // down. The release goes to the point found at the press, even if the object has moved
            // since.
            if (r.stage == 0) {
                if (!start(point)) return Progress::Failed;
                down(r.from);
                r.stage = 1;
                return Progress::Blocked;
            }
            up(r.from);
            return Progress::Done;

        case Kind::Press:
            if (!start(point)) return Progress::Failed;
            down(r.from);
            return Progress::Done;

        case Kind::Move:
            if (r.stage == 0) {
                auto p = pointOf(a, point);
                if (!p) return Progress::Failed;
                // A move sets out from wherever the pointer was last, not from its own point,
                // which is why start is not used here.
                r.from = pointer_;
                r.to = *p;
                r.stage = 1;
            }
            return moving(r, dt);

        case Kind::Drag:
            if (r.stage == 0) {
                if (!start(point)) return Progress::Failed;
                // Both ends are found before the press, so a missing target fails the drag without
                // leaving the pointer down. The target stays fixed from here on, even if its
                // object moves.
                auto to = pointOf(a, d["to"]);
                if (!to) return Progress::Failed;
                r.to = *to;
                down(r.from);
                r.stage = 1;
                return Progress::Blocked;
            }
            if (r.stage == 1) {
                if (moving(r, dt) == Progress::Blocked) return Progress::Blocked;
                // With "release": false the pointer stays down for the lines that follow, until
                // one of them lifts it.
                if (!d.value("release", true)) return Progress::Done;
                // The finger rests on the spot for a frame before it lifts.
                r.stage = 2;
                return Progress::Blocked;
            }
            up(r.to);
            return Progress::Done;

        case Kind::Rub:
            if (r.stage == 0) {
                if (!start(point)) return Progress::Failed;
                down(r.from);
                r.stage = 1;
                return Progress::Blocked;
            }
            if (r.stage == 1) {
                if (rubbing(r, dt) == Progress::Blocked) return Progress::Blocked;
                if (!d.value("release", true)) return Progress::Done;
                r.stage = 2;
                return Progress::Blocked;
            }
            // Lifts where the last stroke ended, since a rub need not stop on its centre.
            up(pointer_);
            return Progress::Done;

        case Kind::Release:
            if (!point.is_null()) {
                if (!start(point)) return Progress::Failed;
                up(r.from);
            } else {
                up(pointer_);
            }
            return Progress::Done;

        case Kind::Background:
        case Kind::Foreground:
            engine.app().setForeground(a.kind == Kind::Foreground);
            return Progress::Done;

        case Kind::Network:
            engine.network().setReachable(d["reachable"].get<bool>());
            return Progress::Done;

        // These look at the result of earlier lines, so they wait for the frame that handles the
        // input. For a tap followed by a check, the first step presses, the second lifts and holds
        // the check back, and the third runs it.
        case Kind::Screenshot:
        case Kind::Check:
        case Kind::Dump:
            // Let the engine see the input queued before this first.
            if (inputThisStep_) return Progress::Blocked;
            if (a.kind == Kind::Screenshot) return screenshot(a);
            return a.kind == Kind::Check ? check(a) : dump(a);

        case Kind::Quit:
            quit_ = true;
            return Progress::Done;

        case Kind::Back:
            engine.app().requestBack();
            return Progress::Done;

        case Kind::FinishLevel:
            // Let the engine see the input queued before this first.
            if (inputThisStep_) return Progress::Blocked;
            return finishLevel(a);
    }
    return Progress::Done;
}

// Whichever level is open ends through the level frame as its last Finish
// button would, so the completion screen, coins and routing run for real.
InputScript::Progress InputScript::finishLevel(const Action& a) {
    game::LevelManager* frame = game::LevelManager::instance();
    if (!frame || !frame->openLevel())
        return fail(a, "no level is open (the level scene shows none, or it is already finished)");
    frame->FinishLevel();
    // A level still open after the call means the finish did not take effect, so the script fails
    // here instead of going on in the wrong place.
    if (frame->openLevel()) return fail(a, "the level frame has no completion screen to open");
    return Progress::Done;
}

InputScript::Progress InputScript::screenshot(const Action& a) {
    const std::string name = a.data["name"].get<std::string>();
    // A picture that cannot be written only logs a warning and the script goes on, whereas a
    // failed dump ends it. Without a hook the line does nothing.
    if (hooks_.screenshot && !hooks_.screenshot(name))
        engine::log().warning("Screenshot \"" + name + "\" could not be written");
    return Progress::Done;
}

InputScript::Progress InputScript::dump(const Action& a) {
    const std::string file = a.data.value("file", std::string("state.json"));
    const std::filesystem::path target = hooks_.outputDir / file;
    std::ofstream out(target);
    // Writing is part of the test, so a stream that opens but then reports an error while taking
    // the text fails too.
    if (!out || !(out << dumpSceneState().dump(2) << "\n"))
        return fail(a, "cannot write " + target.string());
    return Progress::Done;
}

// Tests the fields in a fixed order and reports only the first mismatch. Nothing is waited for:
// the state must already be right in this frame, so a script puts a wait or waitFor before it
// where the game needs time.
InputScript::Progress InputScript::check(const Action& a) {
    const json& d = a.data;
    const std::string path = d["object"].get<std::string>();
    engine::GameObject* o = findObject(path);
    if (d.contains("exists")) {
        const bool want = d["exists"].get<bool>();
        if ((o != nullptr) != want)
            return fail(a, inQuotes(path) + (want ? " does not exist" : " exists"));
        // Only reached without an object when its absence was wanted; the other fields then have
        // nothing to apply to and are not looked at.
        if (!o) return Progress::Done;
    }
    if (!o) return fail(a, "no object " + inQuotes(path) + " in the open scene");
    const std::string who = path + ": ";

    if (d.contains("active") && o->activeInHierarchy() != d["active"].get<bool>())
        return fail(a, who + (o->activeInHierarchy() ? "is active" : "is not active"));

    if (d.contains("component")) {
        const std::string type = d["component"].get<std::string>();
        engine::Component* found = nullptr;
        for (auto& c : o->components())
            if (classNameOf(*c) == type) {
                // The first component of that class is taken, and "enabled" and "playing" are
                // judged on it alone.
                found = c.get();
                break;
            }
        if (!found) return fail(a, who + "has no " + type);
        if (d.contains("enabled") && found->enabled() != d["enabled"].get<bool>())
            return fail(a, who + type + (found->enabled() ? " is enabled" : " is disabled"));
        if (d.contains("playing")) {
            const auto& source = static_cast<const engine::AudioSource&>(*found);
            if (source.isPlaying() != d["playing"].get<bool>())
                return fail(a, who + (source.isPlaying() ? "plays " + playingText(source)
                                                         : std::string("plays nothing")));
        }
    }

    const double tolerance = d.value("tolerance", 0.01);
    auto near = [&](double got, const char* key) {
        // The tolerance is inclusive and shared by fill, alpha and value. With the default 0.01, a
        // fill of 0.505 passes for 0.5 and one of 0.52 does not.
        return std::abs(got - d[key].get<double>()) <= tolerance;
    };
    auto differs = [&](const char* what, const std::string& got, const std::string& want) {
        return fail(a, who + what + " is " + got + ", expected " + want);
    };

    if (d.contains("text")) {
        auto* text = o->getComponent<engine::Text>();
        if (!text) return fail(a, who + "has no Text");
        const std::string want = d["text"].get<std::string>();
        if (text->text != want) return differs("text", inQuotes(text->text), inQuotes(want));
    }
    // Fetched once for both sprite and fill; a missing image matters only if one of them is asked
    // for.
    auto* image = o->getComponent<engine::Image>();
    if (d.contains("sprite")) {
        if (!image) return fail(a, who + "has no Image");
        const std::string got = image->sprite ? image->sprite->name : "";
        const std::string want = d["sprite"].get<std::string>();
        if (got != want) return differs("sprite", inQuotes(got), inQuotes(want));
    }
    if (d.contains("fill")) {
        if (!image) return fail(a, who + "has no Image");
        if (!near(image->fillAmount, "fill"))
            return differs("fill", number(image->fillAmount), number(d["fill"].get<double>()));
    }
    if (d.contains("alpha")) {
        auto* graphic = o->getComponent<engine::Graphic>();
        if (!graphic) return fail(a, who + "has no image or text");
        if (!near(graphic->alpha(), "alpha"))
            return differs("alpha", number(graphic->alpha()), number(d["alpha"].get<double>()));
    }
    if (d.contains("value")) {
        auto* slider = o->getComponent<engine::Slider>();
        if (!slider) return fail(a, who + "has no Slider");
        if (!near(slider->value(), "value"))
            return differs("value", number(slider->value()), number(d["value"].get<double>()));
    }
    return Progress::Done;
}

}  // namespace app

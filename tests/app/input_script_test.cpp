// The input script's timing rules, which recorded sessions rely on to
// replay exactly.
#include "app/input_script.h"

#include "../platform/ui/ui_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

struct InputScriptTest : test::UiFixture {
    // A script that does not parse fails the test through EXPECT, since ASSERT cannot return from
    // a function with a result. The default script returned then lets the caller go on without
    // reading an empty optional.
    app::InputScript script(const std::string& text) {
        std::string error;
        auto s = app::InputScript::parse(text, "t.jsonl", error);
        EXPECT_TRUE(s) << error;
        return s ? std::move(*s) : app::InputScript();
    }
    // Steps and frames until the script is done; returns the frames run.
    int play(app::InputScript& s, int limit = 1000) {
        // The limit keeps a script that never finishes from hanging the test: 1000 frames are
        // about 16.7 seconds of game time.
        int n = 0;
        while (n < limit) {
            // The step comes before the frame, so that frame handles the input the step queued.
            // The test for the end sits between them, so a last step that leaves no input pending
            // adds no frame to the count.
            s.step(1.0 / 60);
            if (s.failed() || (s.finished() && !s.inputPending())) break;
            frames(1);
            ++n;
        }
        return n;
    }
};

// At 60 steps a second the waits take 30, 15 and 0 frames, 45 in all. A frame lost between two
// actions would change the sum.
TEST_F(InputScriptTest, WaitsLetExactlyTheirFramesRun) {
    auto s = script(R"({"action": "wait", "seconds": 0.5}
{"action": "wait", "seconds": 0.25}
{"action": "wait", "seconds": 0})");
    EXPECT_EQ(play(s), 45);
    EXPECT_FALSE(s.failed());
}

TEST_F(InputScriptTest, CheckAfterATapSeesWhatTheTapDid) {
    GameObject& button = rect("Play", {300, 120});
    button.addComponent<engine::Image>();
    auto& click = button.addComponent<engine::Button>();
    GameObject& label = rect("Label", {300, 80}, {0, 300});
    auto& text = label.addComponent<engine::Text>();
    text.text = "waiting";
    click.onClick.addListener([&] { text.text = "clicked"; });

    // No wait separates the two actions. A check made in the frame of the press would still read
    // "waiting" and fail, so it has to be held back until the click has reached the listener.
    auto s = script(R"({"action": "tap", "object": "Canvas/Play"}
{"action": "check", "object": "Canvas/Label", "text": "clicked"})");
    // Press in one frame, release and click in the next, then the check.
    EXPECT_EQ(play(s), 2);
    EXPECT_FALSE(s.failed()) << s.error();
}

TEST_F(InputScriptTest, DragMovesThePointerOverItsSecondsAndLiftsAFrameLater) {
    GameObject& from = rect("From", {100, 100}, {-300, 0});
    from.addComponent<engine::Image>();
    rect("To", {100, 100}, {300, 0});
    // 0.1 seconds at 60 steps a second gives the six frames of movement.
    auto s =
        script(R"({"action": "drag", "object": "Canvas/From", "to": "Canvas/To", "seconds": 0.1})");
    // One frame for the press, six for the move, one for the lift.
    EXPECT_EQ(play(s), 8);
    EXPECT_FALSE(input().isPointerDown());
    // Both objects lie at the same height, so only x tells the start from the target.
    EXPECT_NEAR(input().pointerPosition().x, screenPoint(*scene().find("Canvas/To")).x, 0.01);
}

}  // namespace

// Durations, radii and points beyond what any script needs are refused when
// the script is read, naming the line.
TEST(InputScriptBounds, RefusesNumbersBeyondTheirBoundsNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The cases keep only a pointer into this string, so it must outlive them. Its 100000 nested
    // brackets have to end in an error message, not in exhausted stack.
    const std::string deep = R"({"action": "wait", "seconds": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    const Case cases[] = {
        {deep.c_str(), "t.jsonl:2: too deeply nested (more than 200 levels)"},
        {R"({"action": "wait", "seconds": 3600.5})",
         "t.jsonl:2: wait: \"seconds\" is 3600.5, more than an hour (3600)"},
        {R"({"action": "hold", "seconds": 1e300})",
         "t.jsonl:2: hold: \"seconds\" is 1e+300, more than an hour (3600)"},
        {R"({"action": "waitFor", "object": "A", "timeout": 86400})",
         "t.jsonl:2: waitFor: \"timeout\" is 86400, more than an hour (3600)"},
        {R"({"action": "drag", "object": "A", "to": [0.5, 0.5], "seconds": 4000})",
         "t.jsonl:2: drag: \"seconds\" is 4000, more than an hour (3600)"},
        {R"({"action": "rub", "at": [0.5, 0.5], "radius": 1e39})",
         "t.jsonl:2: rub: \"radius\" is 1e+39, more than the screen's height (1920)"},
        {R"({"action": "tap", "at": [0.5, 1e300]})",
         "t.jsonl:2: tap: \"at\" lies more than a screen off its edges (fractions run from -1 to "
         "2)"},
        {R"({"action": "drag", "object": "A", "to": [-3, 0.5]})",
         "t.jsonl:2: drag: \"to\" lies more than a screen off its edges"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, or the nested case would print some 200000 brackets.
        SCOPED_TRACE(std::string(c.line).substr(0, 80));
        std::string error;
        const auto script = app::InputScript::parse(
            std::string(R"({"action": "wait", "seconds": 3600})") + "\n" + c.line, "t.jsonl",
            error);
        EXPECT_FALSE(script);
        // Only the start of the error is compared, which lets the drag case leave out the hint
        // about fractions.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(InputScriptBounds, AcceptsTheBoundsThemselves) {
    std::string error;
    // Each value sits exactly on its bound, so the refusals must use strict comparisons. The two
    // points swap -1 and 2, which tries both ends on both axes.
    const auto script = app::InputScript::parse(
        R"({"action": "hold", "seconds": 3600}
{"action": "rub", "at": [-1, 2], "radius": 1920, "seconds": 0}
{"action": "move", "at": [2, -1], "seconds": 0})",
        "t.jsonl", error);
    EXPECT_TRUE(script) << error;
}

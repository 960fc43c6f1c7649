// The game binary as testers and tools drive it: scripts, exit statuses and
// the one message a bad run prints.
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app_process.h"
#include "platform/data/reflection.h"

using apptest::AppTest;
using apptest::RunResult;

namespace {

// Two strokes of blush in the rose shade, as a player would give them.
constexpr const char* kTwoStrokes = R"(# two strokes
{"action": "waitFor", "object": "Canvas/Customer"}
{"action": "drag", "object": "Canvas/Palette/Shade/Handle", "to": [0.2741, 0.7891], "seconds": 0.3}
{"action": "drag", "object": "Canvas/Brush/Tip", "to": "Canvas/Customer/Cheeks", "seconds": 0.5}
{"action": "wait", "seconds": 0.8}
{"action": "check", "object": "Canvas/Status", "text": "Blush 1 of 4"}
{"action": "background"}
{"action": "wait", "seconds": 0.2}
{"action": "foreground"}
{"action": "drag", "object": "Canvas/Brush/Tip", "to": "Canvas/Customer/Cheeks", "seconds": 0.5}
{"action": "wait", "seconds": 0.8}
{"action": "check", "object": "Canvas/Status", "text": "Blush 2 of 4"}
{"action": "check", "object": "Canvas/Progress/Fill", "fill": 0.5}
{"action": "check", "object": "Canvas/Customer/Cheeks", "alpha": 0.425}
{"action": "check", "object": "Canvas/Brush", "component": "DemoTool", "enabled": true}
)";

// Parsing without exceptions turns malformed output into a discarded value, which is not an
// object, so a test can fail with the output shown instead of being ended by a throw.
nlohmann::json prefsOf(const RunResult& r) {
    return nlohmann::json::parse(r.out, nullptr, false);
}

// Plays two strokes, then looks at the result from two more processes: one dumps the store, the
// other starts the demo again on the same data folder. What they see must therefore have come from
// disk, not from memory.
TEST_F(AppTest, ScriptPlaysTheDemoAndTheStoreKeepsWhatItDid) {
    const auto script = write("strokes.jsonl", kTwoStrokes);
    RunResult run = demo({"--script", script.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    RunResult prefs = apptest::runGame({"--dump-prefs", "--data-dir", data().string()});
    ASSERT_EQ(prefs.status, 0) << prefs.err;
    const auto j = prefsOf(prefs);
    ASSERT_TRUE(j.is_object()) << prefs.out;
    // Compares the whole entry, so a changed type or an extra key fails as well as a wrong count.
    EXPECT_EQ(j["DemoBlush"], (nlohmann::json{{"type", "int"}, {"value", 2}}));
    EXPECT_EQ(j["DemoShade"]["type"], "float");
    // The script drags the handle to a point on the screen, so the value is only near a third:
    // 0.283 to 0.383 passes.
    EXPECT_NEAR(j["DemoShade"]["value"].get<double>(), 1.0 / 3.0, 0.05);

    // The next run starts from the stored progress.
    const auto again = write("again.jsonl", R"({"action": "wait", "seconds": 0.1}
{"action": "check", "object": "Canvas/Status", "text": "Blush 2 of 4"}
{"action": "check", "object": "Canvas/Palette/Shade", "value": 0.333, "tolerance": 0.05}
)");
    RunResult second = demo({"--script", again.string()});
    EXPECT_EQ(second.status, 0) << second.err;
}

// A check that fails while the script plays ends the run with status 1; status 2 is kept for runs
// that are refused.
TEST_F(AppTest, FailingCheckEndsTheRunNamingItsLine) {
    const auto script = write("fails.jsonl", R"({"action": "wait", "seconds": 0.1}
# a comment keeps its line number
{"action": "check", "object": "Canvas/Status", "text": "Blush 3 of 4"}
{"action": "screenshot", "name": "never"}
)");
    RunResult run = demo({"--script", script.string(), "--shots", (dir / "shots").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("atelier: fails.jsonl:3: check: Canvas/Status: text is \"Drag the brush "
                           "onto her cheeks\", expected \"Blush 3 of 4\""),
              std::string::npos)
        << run.err;
    // It would have been the first shot, hence 001; its absence shows that no action after the
    // failed check was played.
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "001-never.png"));
}

// These lines are well formed, so they pass the reading of the script and fail only when they are
// played against the open scene. That is why the status is 1 here and 2 in the test of malformed
// lines.
TEST_F(AppTest, ActionsThatCannotBeDoneEndTheRunNamingTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {R"({"action": "tap", "object": "Canvas/Nothing"})",
         "bad.jsonl:2: tap: no object \"Canvas/Nothing\" in the open scene"},
        {R"({"action": "waitFor", "object": "Canvas/Nothing", "timeout": 0.5})",
         "bad.jsonl:2: waitFor: \"Canvas/Nothing\" did not become active within 0.5 s"},
        {R"({"action": "check", "object": "Canvas/Brush", "component": "Slider"})",
         "bad.jsonl:2: check: Canvas/Brush: has no Slider"},
        {R"({"action": "check", "object": "Canvas/Brush", "exists": false})",
         "bad.jsonl:2: check: \"Canvas/Brush\" exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto script =
            write("bad.jsonl",
                  std::string(R"({"action": "wait", "seconds": 0.05})") + "\n" + c.line + "\n");
        RunResult run = demo({"--script", script.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(AppTest, MalformedScriptLinesAreRefusedBeforeTheGameStarts) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {R"({"action": "tap", "object": )", "script.jsonl:2: malformed JSON"},
        {R"(["tap"])", "script.jsonl:2: each line needs an \"action\""},
        {R"({"action": "fly"})", "script.jsonl:2: unknown action \"fly\""},
        {R"({"action": "tap"})", "script.jsonl:2: tap: needs either \"object\" or \"at\""},
        {R"({"action": "wait", "seconds": "soon"})",
         "script.jsonl:2: wait: \"seconds\" must be a number"},
        {R"({"action": "wait", "seconds": -1})",
         "script.jsonl:2: wait: \"seconds\" cannot be negative"},
        {R"({"action": "tap", "at": [0.5]})", "script.jsonl:2: tap: \"at\" must be a point"},
        {R"({"action": "tap", "object": "A", "wobble": 1})",
         "script.jsonl:2: tap: unknown field \"wobble\""},
        {R"({"action": "screenshot", "name": "../escape"})",
         "script.jsonl:2: screenshot: \"name\" must be a plain file name"},
        {R"({"action": "check", "object": "A"})", "script.jsonl:2: check: says nothing to check"},
        {R"({"action": "check", "object": "A", "enabled": true})",
         "script.jsonl:2: check: \"enabled\" needs the \"component\""},
        {R"({"action": "check", "object": "A", "component": "Image", "playing": true})",
         "script.jsonl:2: check: \"playing\" is about an \"AudioSource\" component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The case has no line end after it, so this also covers a last line that is not
        // terminated.
        const auto script = write(
            "script.jsonl", std::string(R"({"action": "wait", "seconds": 1})") + "\n" + c.line);
        RunResult run = demo({"--script", script.string()});
        EXPECT_EQ(run.status, 2);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the program's name.
        EXPECT_EQ(run.err.rfind("atelier: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The cases share one data folder, so a store made by one of them would fail this for the
        // later ones too.
        EXPECT_FALSE(std::filesystem::exists(data() / "prefs.sqlite3")) << "the game started";
    }
}

// Each wrong command line must end with status 2, its message on the error stream and nothing on
// the output, so that a tool reading the output never takes a message for data.
TEST_F(AppTest, BadArgumentsGiveOneMessageAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string dataDir = data().string();
    // The messages are matched as parts, and some stop right after the option's name, which leaves
    // the rest of the wording free to change.
    const Case cases[] = {
        {{"--bogus"}, "atelier: The following argument was not expected: --bogus"},
        {{"--headless", "--scene", "Nowhere", "--data-dir", dataDir},
         "atelier: no scene named \"Nowhere\" in the build list (Consent,"},
        {{"--headless", "--consent", "maybe", "--data-dir", dataDir}, "atelier: --consent"},
        {{"--headless", "--ads", "generous", "--data-dir", dataDir},
         "atelier: --ads: \"generous\""},
        // In the window the store is still opening on its worker when these end the run.
        {{"--ads", "generous", "--data-dir", dataDir}, "atelier: --ads: \"generous\""},
        {{"--scene", "Nowhere", "--data-dir", dataDir}, "atelier: no scene named \"Nowhere\""},
        {{"--headless", "--script", (dir / "missing.jsonl").string()}, "atelier: --script"},
        {{"--headless", "--width", "12"}, "atelier: --width"},
    };
    for (const Case& c : cases) {
        // The first and last arguments are enough to tell the cases apart in a failure, such as
        // --headless maybe.
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        RunResult run = apptest::runGame(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(AppTest, UnusableDataDirectoryIsRefusedWithOneMessage) {
    // Even root cannot make a folder below a plain file.
    write("occupied", "a file, not a folder");
    // The parent of this path is a file, so creating the folder fails with the system's "Not a
    // directory".
    const auto below = dir / "occupied" / "data";
    // Both a game run and a dump of the store need the folder, and both must refuse in the same
    // words.
    for (const auto& mode : {std::vector<std::string>{"--headless", "--scene", "Demo"},
                             std::vector<std::string>{"--dump-prefs"}}) {
        std::vector<std::string> args = mode;
        args.insert(args.end(), {"--data-dir", below.string()});
        RunResult run = apptest::runGame(args);
        EXPECT_EQ(run.status, 2);
        // Compared whole, unlike the other messages, so a second line on the error stream would
        // fail the test.
        EXPECT_EQ(run.err, "atelier: cannot create the data directory " + below.string() +
                               ": Not a directory\n");
    }
}

// A copy of the shipped build list with one scene file broken.
struct BrokenSceneTest : AppTest {
    // The base has already made dir when this runs. Linking the shipped sprites saves copying
    // them, and the clean-up removes the link without following it.
    BrokenSceneTest() {
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::create_symlink(apptest::assetDir() / "sprites",
                                        dir / "assets" / "sprites");
    }
    std::filesystem::path assets() const { return dir / "assets"; }
    // write() makes the scenes folder on the way, so a test may write its scenes and the build
    // list in either order.
    void buildList(const std::string& text) { write("assets/scenes/build.json", text); }
};

// Sets the two uses of a scene file side by side. The check reads every listed scene and reports
// on its output, while a run is refused only when the scene it opens cannot be read.
TEST_F(BrokenSceneTest, MalformedSceneIsReportedByCheckAndRefusedByARun) {
    write("assets/scenes/good.json", R"({"objects": [{"name": "Canvas"}]})");
    write("assets/scenes/broken.json", R"({"objects": [{"name": "Canvas", )");
    // Valid JSON with a misspelt class, so the file can be read and the error lies in its content.
    write("assets/scenes/typo.json",
          R"({"objects": [{"name": "Canvas", "components": [{"type": "Imagee"}]}]})");
    buildList(R"({"scenes": [{"name": "Good", "file": "good.json"},
                             {"name": "Broken", "file": "broken.json"},
                             {"name": "Typo", "file": "typo.json"}]})");

    RunResult check = apptest::runGame({"--check-scenes", "--assets", assets().string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("broken.json: malformed JSON"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("typo.json: object 'Canvas': unknown component class 'Imagee'"),
              std::string::npos)
        << check.out;
    // The good scene adds no error, and the check goes on past the broken one: three scenes, one
    // error each from the last two.
    EXPECT_NE(check.out.find("3 scenes checked, 2 errors"), std::string::npos) << check.out;

    RunResult run = apptest::runGame({"--headless", "--assets", assets().string(), "--scene",
                                      "Broken", "--data-dir", data().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("atelier: the scene \"Broken\" could not be read"), std::string::npos)
        << run.err;

    // A designer error in a scene that loads is logged, and the game goes on.
    RunResult typo =
        apptest::runGame({"--headless", "--assets", assets().string(), "--scene", "Typo",
                          "--data-dir", data().string(), "--max-seconds", "0.1"});
    // The same unknown class that counts as an error in the check leaves the status of a run at 0.
    EXPECT_EQ(typo.status, 0) << typo.err;
}

// Without a build list there are no scenes to go through, so here the check is refused with status
// 2 as well, not the 1 it gives for a bad scene.
TEST_F(BrokenSceneTest, MalformedBuildListIsRefused) {
    buildList(R"({"scenes": [)");
    for (const auto& args :
         {std::vector<std::string>{"--check-scenes"},
          std::vector<std::string>{"--headless", "--data-dir", data().string()}}) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--assets", assets().string()});
        RunResult run = apptest::runGame(all);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("build.json: malformed JSON"), std::string::npos) << run.err;
    }
}

// No --assets is given, so this looks at the game's own scenes. The check's output names the scene
// and object when it fails.
TEST_F(AppTest, ShippedScenesPassTheCheck) {
    RunResult check = apptest::runGame({"--check-scenes"});
    EXPECT_EQ(check.status, 0) << check.out;
}

// Records a scripted run, plays the recording into a second store and compares the two stores.
TEST_F(AppTest, RecordedSessionReplaysToTheSameState) {
    const auto script = write("strokes.jsonl", kTwoStrokes);
    const auto recording = dir / "recorded.jsonl";
    RunResult first = demo({"--script", script.string(), "--record", recording.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string recorded = read(recording);
    // Only the start of a press is matched, because the numbers of its point follow. An action on
    // an object by name has become a press at a position.
    EXPECT_NE(recorded.find(R"({"action":"press","at":[)"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(R"({"action":"background"})"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.find("check"), std::string::npos) << "only the player's input is recorded";

    // The replay starts from a fresh store and must end where the original did.
    const auto replayData = dir / "replay";
    // Not started through demo(), which would hand it the first run's data folder.
    RunResult replay = apptest::runGame({"--headless", "--scene", "Demo", "--data-dir",
                                         replayData.string(), "--script", recording.string()});
    ASSERT_EQ(replay.status, 0) << replay.err;
    RunResult a = apptest::runGame({"--dump-prefs", "--data-dir", data().string()});
    RunResult b = apptest::runGame({"--dump-prefs", "--data-dir", replayData.string()});
    // Two empty or failed dumps would also be equal, so one is first shown to hold the two
    // strokes.
    EXPECT_EQ(prefsOf(a)["DemoBlush"]["value"], 2);
    // Compares the text of the dumps, which covers the shade and any other stored entry, not just
    // the count.
    EXPECT_EQ(a.out, b.out);
}

TEST_F(AppTest, ScreenshotsAndDumpsLandInTheShotsFolder) {
    const auto script = write("shots.jsonl", R"({"action": "wait", "seconds": 0.1}
{"action": "screenshot", "name": "start"}
{"action": "dump", "file": "state.json"}
)");
    const auto shots = dir / "shots";
    RunResult run = demo({"--script", script.string(), "--shots", shots.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(shots / "001-start.png"));
    // The script asks for one screenshot; this second one comes from the run itself and takes the
    // next number. The dump keeps the name it was given and uses up no number.
    EXPECT_TRUE(std::filesystem::exists(shots / "002-last.png"));
    // A missing dump reads as empty text and parses to a discarded value, so it fails at the next
    // line without a throw.
    const auto state = nlohmann::json::parse(read(shots / "state.json"), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], "Demo");
    // Without this flag the loop would pass silently if the status object were not in the dump at
    // all.
    bool sawStatus = false;
    for (auto& o : state["objects"])
        if (o["path"] == "Canvas/Status") {
            sawStatus = true;
            EXPECT_EQ(o["components"][0]["text"], "Drag the brush onto her cheeks");
        }
    EXPECT_TRUE(sawStatus);
}

}  // namespace

namespace {

// The start-up benchmark reads these lines: each step of the window's
// start-up once, up to its first present; nothing unless asked, nothing headless.
TEST_F(AppTest, StartUpTimesListEachStepOfTheWindowOnceUpToItsFirstPresent) {
    const auto script = write("wait.jsonl", R"({"action": "wait", "seconds": 0.2})"
                                            "\n");
    // No --headless here: the run opens its window, on the dummy drivers that runGame() sets.
    const std::vector<std::string> run = {"--data-dir", data().string(), "--script",
                                          script.string()};
    auto withTimes = run;
    withTimes.push_back("--startup-times");
    const RunResult window = apptest::runGame(withTimes);
    ASSERT_EQ(window.status, 0) << window.err;
    std::map<std::string, std::pair<long long, long long>> steps;
    std::istringstream lines(window.out);
    std::string word, name;
    long long begin, end;
    // Each line is a word, a step's name and two whole numbers, as in start-up store 12 40.
    // Reading stops at the first line that does not fit, and the steps after it then show up as
    // missing below.
    while (lines >> word >> name >> begin >> end) {
        ASSERT_EQ(word, "start-up");
        EXPECT_LE(begin, end) << name;
        // The insertion reports false when the name is already there, which is how a repeated step
        // is caught.
        EXPECT_TRUE(steps.emplace(name, std::pair(begin, end)).second) << name << " twice";
    }
    for (const char* step : {"main", "store", "audio", "video", "renderer", "first-scene",
                             "pictures", "draw", "present"})
        EXPECT_TRUE(steps.count(step)) << step << " missing from:\n" << window.out;
    // The pairs hold begin and end, so this asks that main began no later than the store, and the
    // next line that the first scene was finished before the present began. The order of the other
    // steps is left open.
    EXPECT_LE(steps["main"].first, steps["store"].first);
    EXPECT_LE(steps["first-scene"].second, steps["present"].first);

    // The plain run must print nothing, and neither must a headless one, even with the option
    // given.
    EXPECT_EQ(apptest::runGame(run).out, "");
    withTimes.push_back("--headless");
    EXPECT_EQ(apptest::runGame(withTimes).out, "");
}

}  // namespace

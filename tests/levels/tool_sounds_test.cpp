// No tool sound outlives its step: every level's committed script is played
// with a check of the tool channel before each new touch of the player and
// once the completion screen has settled.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../app/app_process.h"

namespace {

using apptest::AppTest;

const char* const kToolSilent =
    R"({"action": "check", "object": "SoundManager/Tool", "component": "AudioSource", )"
    R"("playing": false})";

// A touch starts the player's next step: the last one's sound must be over.
bool startsATouch(const std::string& line) {
    if (line.empty() || line[0] == '#') return false;
    const std::string action = nlohmann::json::parse(line).value("action", "");
    return action == "tap" || action == "drag" || action == "press" || action == "rub";
}

// The committed script with the tool channel checked before every touch and
// at the end, where the state dump's audio block is written too.
std::string withToolChecks(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (startsATouch(line)) out << kToolSilent << "\n";
        out << line << "\n";
    }
    out << R"({"action": "wait", "seconds": 1})"
        << "\n"
        << kToolSilent << "\n"
        << R"({"action": "dump", "file": "end.json"})"
        << "\n";
    return out.str();
}

struct ToolSoundsTest : AppTest, ::testing::WithParamInterface<const char*> {
    std::filesystem::path committed() const {
        return std::filesystem::path(ATELIER_TEST_DIR) / "scripts" / GetParam();
    }
    apptest::RunResult play(const std::filesystem::path& script) const {
        std::vector<std::string> args = {"--headless", "--data-dir", data().string(), "--shots",
                                         dir.string(), "--script",   script.string()};
        for (auto& arg : apptest::scriptArgs(committed())) args.push_back(arg);
        return apptest::runGame(args);
    }
};

TEST_P(ToolSoundsTest, NoToolSoundOutlivesItsStep) {
    const auto probe = write("probe.jsonl", R"({"action": "check", "object": "SoundManager", )"
                                            R"("exists": true})"
                                            "\n");
    if (play(probe).status != 0)
        GTEST_SKIP() << "the script's start (" << GetParam() << ") has no sound manager";

    const auto run = play(write("checked.jsonl", withToolChecks(committed())));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto end = nlohmann::json::parse(read(dir / "end.json"));
    EXPECT_EQ(end["audio"]["tool"], nlohmann::json::array());
    EXPECT_EQ(end["audio"]["music"], nlohmann::json::array({"music_level"}));
}

// From the first scene, as a player starts: the menu music plays, the tool
// channel is silent, and a check that expects otherwise names what plays.
TEST_F(AppTest, ScriptsAndDumpsSayWhatEachChannelPlays) {
    const auto script = write("channels.jsonl",
                              R"({"action": "waitFor", "object": "Canvas/PlayButton", "timeout": 30}
{"action": "check", "object": "SoundManager/Music", "component": "AudioSource", "playing": true}
{"action": "check", "object": "SoundManager/Tool", "component": "AudioSource", "playing": false}
{"action": "dump", "file": "menu.json"}
{"action": "check", "object": "SoundManager/Music", "component": "AudioSource", "playing": false}
)");
    const auto run =
        apptest::runGame({"--headless", "--consent", "not-required", "--data-dir", data().string(),
                          "--shots", dir.string(), "--script", script.string()});
    EXPECT_NE(run.err.find("channels.jsonl:5: check: SoundManager/Music: plays music_menu"),
              std::string::npos)
        << run.err;
    const auto menu = nlohmann::json::parse(read(dir / "menu.json"));
    EXPECT_EQ(menu["audio"]["music"], nlohmann::json::array({"music_menu"}));
    EXPECT_EQ(menu["audio"]["tool"], nlohmann::json::array());
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolSoundsTest,
                         ::testing::Values("lipstick_level.jsonl", "blush_on_level.jsonl",
                                           "eye_shadow_level.jsonl", "face_mask_one_level.jsonl",
                                           "face_mask_two_level.jsonl", "makeover_level.jsonl"));

}  // namespace

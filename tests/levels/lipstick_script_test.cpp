// The lipstick level played by the built game from its input scripts, as a
// tester would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../app/app_process.h"

namespace {

using apptest::AppTest;

std::string scriptPath(const std::string& name) {
    return std::string(ATELIER_TEST_DIR) + "/scripts/" + name;
}

struct LipstickScriptTest : AppTest, ::testing::WithParamInterface<const char*> {
    // Seed 1 makes the lipstick order the order of the day.
    apptest::RunResult play(const std::string& script) const {
        return apptest::runGame({"--headless", "--scene", "MainMenu", "--seed", "1", "--data-dir",
                                 data().string(), "--shots", (dir / "shots").string(), "--script",
                                 scriptPath(script)});
    }
    std::set<std::string> shots() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "shots"))
            names.insert(entry.path().filename().string().substr(4));  // past "NNN-"
        return names;
    }
};

TEST_F(LipstickScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = play("lipstick_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto names = shots();
    for (const char* phase :
         {"choose-colour.png", "carryon-broken.png", "melting.png", "verdict.png", "pouring.png",
          "dropping.png", "honey.png", "stirring.png", "tin-with-lid.png", "filling-tin.png",
          "dipping.png", "rubbing.png", "lips-done.png", "filter-sunglasses.png", "photo-taken.png",
          "lipstick-ready.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;

    // The photo of the filter view went into the gallery.
    int photos = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() / "gallery"))
        if (entry.path().filename().string().rfind("Lipstick_", 0) == 0) ++photos;
    EXPECT_EQ(photos, 1);
}

TEST_P(LipstickScriptTest, EachVerdictOfTheCandlePlays) {
    const auto run = play(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Candle, LipstickScriptTest,
                         ::testing::Values("lipstick_too_early.jsonl", "lipstick_too_much.jsonl"));

}  // namespace

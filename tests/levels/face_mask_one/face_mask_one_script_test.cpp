// Face mask one played by the built game from its input scripts, as a tester
// would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

using apptest::AppTest;

struct FaceMaskOneScriptTest : AppTest, ::testing::WithParamInterface<const char*> {
    // Seed 4 makes face mask one the order of the day.
    apptest::RunResult play(const std::string& script) const {
        return apptest::runGame({"--headless", "--scene", "MainMenu", "--seed", "4", "--data-dir",
                                 data().string(), "--shots", (dir / "shots").string(), "--script",
                                 std::string(ATELIER_TEST_DIR) + "/scripts/" + script});
    }
    std::set<std::string> shots() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "shots"))
            names.insert(entry.path().filename().string().substr(4));  // past "NNN-"
        return names;
    }
};

TEST_F(FaceMaskOneScriptTest, TheBananaMaskPlaysToTheCompletionScreen) {
    const auto run = play("face_mask_one_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto names = shots();
    for (const char* phase :
         {"choose-fruit.png",  "half-peeled.png",       "peeled.png",
          "cutting.png",       "fruit-ready.png",       "pieces-in.png",
          "lid-on.png",        "grinding.png",          "verdict.png",
          "juice-pouring.png", "choose-ingredient.png", "ingredient-pouring.png",
          "stirring.png",      "filling-tin.png",       "dipping.png",
          "painting.png",      "mask-on.png",           "timer.png",
          "rinsing.png",       "face-clean.png",        "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;
}

TEST_P(FaceMaskOneScriptTest, OtherFruitsPlayToTheEndToo) {
    const auto run = play(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Fruits, FaceMaskOneScriptTest,
                         ::testing::Values("face_mask_one_whole_fruit.jsonl",
                                           "face_mask_one_cucumber.jsonl"));

}  // namespace

// Face mask one played by the built game from its input scripts, as a tester
// would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

using apptest::AppTest;

// Deriving from both bases lets one fixture serve the plain test and the parameterised ones.
// GetParam may be called only in the latter, because a plain test has no parameter set.
struct FaceMaskOneScriptTest : AppTest, ::testing::WithParamInterface<const char*> {};

// A failed run ends the test at once and prints the game's error output, since missing screenshots
// would then only repeat that failure. Each expected name is checked separately, so one run lists
// every phase that left no picture.
TEST_F(FaceMaskOneScriptTest, TheBananaMaskPlaysToTheCompletionScreen) {
    const auto run = playScript("face_mask_one_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";
    const auto names = shotNames();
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

// Only the exit status is checked for these scripts, so a step that goes wrong must make the game
// itself return non-zero.
TEST_P(FaceMaskOneScriptTest, OtherFruitsPlayToTheEndToo) {
    const auto run = playScript(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Fruits, FaceMaskOneScriptTest,
                         ::testing::Values("face_mask_one_whole_fruit.jsonl",
                                           "face_mask_one_cucumber.jsonl"));

}  // namespace

// The blush-on level played by the built game from its input scripts, as a
// tester would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

using apptest::AppTest;

struct BlushOnScriptTest : AppTest, ::testing::WithParamInterface<const char*> {};

TEST_F(BlushOnScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = playScript("blush_on_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";
    const auto names = shotNames();
    for (const char* phase :
         {"choose-fruit.png", "cutting.png", "cut-done.png", "pieces-flying-in.png", "grinding.png",
          "perfect.png", "juice.png", "syrup.png", "stirring.png", "choose-compact.png",
          "filling-compact.png", "dipping.png", "brushing.png", "blush-done.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;
}

// "Too Early" after an early release, "Too Much", and the one-tap grinding.
TEST_P(BlushOnScriptTest, EachWayOfGrindingEndsThePhase) {
    const auto run = playScript(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Grinder, BlushOnScriptTest,
                         ::testing::Values("blush_on_too_early.jsonl", "blush_on_too_much.jsonl",
                                           "blush_on_one_tap.jsonl"));

}  // namespace

// The face mask two level played by the built game from its input script, as
// a tester would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

struct FaceMaskTwoScriptTest : apptest::AppTest {};

TEST_F(FaceMaskTwoScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = playScript("face_mask_two_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";

    const auto names = shotNames();
    for (const char* phase :
         {"choose-fruit.png", "kiwi-chosen.png", "fruit-in-machine.png", "juicing.png",
          "keep-going.png", "mask-ready.png", "face.png", "mask-on.png", "mask-folded.png",
          "mask-off.png", "glowing.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;
}

}  // namespace

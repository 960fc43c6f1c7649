// The makeover played by the built game from its input script, as a tester
// would: from the bonus level menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

using apptest::AppTest;

struct MakeoverScriptTest : AppTest {};

TEST_F(MakeoverScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = playScript("makeover_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";
    const auto names = shotNames();
    for (const char* phase :
         {"face-care.png", "lathering.png", "rinsing.png", "dried.png", "cream-spots.png",
          "zoom-and-hands.png", "massaging.png", "mask-setting.png", "rinsing-mask.png",
          "face-care-done.png", "hair-chosen.png", "shirt-chosen.png", "lips-chosen.png",
          "blush-chosen.png", "eye-shade-chosen.png", "selfie-crown.png", "gallery-pick.png",
          "makeover-done.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;

    int photos = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() / "gallery"))
        if (entry.path().filename().string().rfind("Makeover_", 0) == 0) ++photos;
    EXPECT_EQ(photos, 1);
}

}  // namespace

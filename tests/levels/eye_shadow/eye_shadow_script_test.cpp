// The eye-shadow level played by the built game from its input script, as a
// tester would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../../app/app_process.h"

namespace {

using apptest::AppTest;

struct EyeShadowScriptTest : AppTest {};

// The script itself checks each hand-over on the way: the re-chosen colour,
// the grated piece, every bar entry, the right eye closed until the left is
// done, the completion panel.
TEST_F(EyeShadowScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = playScript("eye_shadow_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";
    const auto names = shotNames();
    for (const char* phase :
         {"choose-colour.png", "colour-chosen.png", "grating.png", "grated.png", "glycerin.png",
          "honey.png", "glitter.png", "stirring.png", "choose-compact.png", "filling-compact.png",
          "phase1-done.png", "dipping.png", "left-eye.png", "eyes-done.png", "filter-crown.png",
          "photo-taken.png", "gallery-pick.png", "eye-shadow-ready.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;

    int photos = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() / "gallery"))
        if (entry.path().filename().string().rfind("EyeShadow_", 0) == 0) ++photos;
    EXPECT_EQ(photos, 1);
}

}  // namespace

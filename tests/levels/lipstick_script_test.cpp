// The lipstick level played by the built game from its input scripts, as a
// tester would: from the main menu, pointer input only, headless.
#include <filesystem>
#include <set>
#include <string>

#include "../app/app_process.h"

namespace {

using apptest::AppTest;

struct LipstickScriptTest : AppTest, ::testing::WithParamInterface<const char*> {};

TEST_F(LipstickScriptTest, TheWholeLevelPlaysToTheCompletionScreen) {
    const auto run = playScript("lipstick_level.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm")) << "the Finish shows the paced interstitial";
    const auto names = shotNames();
    for (const char* phase :
         {"choose-colour.png", "carryon-broken.png", "melting.png", "lift-now.png", "verdict.png",
          "pouring.png", "dropping.png", "honey.png", "stirring.png", "tin-with-lid.png",
          "filling-tin.png", "dipping.png", "rubbing.png", "lips-done.png", "filter-sunglasses.png",
          "photo-taken.png", "gallery-pick.png", "lipstick-ready.png", "completion.png"})
        EXPECT_TRUE(names.count(phase)) << "no screenshot " << phase;

    // The photo of the filter view went into the gallery.
    int photos = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() / "gallery"))
        if (entry.path().filename().string().rfind("Lipstick_", 0) == 0) ++photos;
    EXPECT_EQ(photos, 1);
}

TEST_P(LipstickScriptTest, EachVerdictOfTheCandlePlays) {
    const auto run = playScript(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Candle, LipstickScriptTest,
                         ::testing::Values("lipstick_too_early.jsonl", "lipstick_too_much.jsonl"));

}  // namespace

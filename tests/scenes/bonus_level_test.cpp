/*
 * Checks the bonus menu: its status bar, the step from the intro to the level choice, and how a
 * picked level is handed on. SelectLevel only remembers and ticks a level, while picklevel stores
 * it in OrderIndex and leaves through the Loading scene. Scene changes take effect on a later
 * frame, so the stored keys are checked at once and the scene name after frames(1).
 */
#include <gtest/gtest.h>

#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "rewards/bonus_level_manager.h"
#include "scene_fixture.h"
#include "shell/stored_keys.h"

using nlohmann::json;

namespace {

json bonusScene() {
    json ticks = json::array();
    json tickObjects = json::array();
    for (int i = 0; i < 4; ++i) {
        // Builds the component's paths and the matching child objects together, so their order and
        // names stay in step.
        ticks.push_back("Choice/Tick" + std::to_string(i));
        tickObjects.push_back({{"name", "Tick" + std::to_string(i)}, {"active", false}});
    }
    return {{"objects",
             {{{"name", "Menu"},
               {"components",
                {{{"type", "BonusLevelManager"},
                  {"Phases", {"Intro", "Choice"}},
                  {"Ob_tick", ticks},
                  {"img_Statusbar", "Bar"}}}}},
              {{"name", "Intro"}},
              {{"name", "Choice"}, {"active", false}, {"children", tickObjects}},
              {{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}}}}};
}

struct BonusLevelTest : ::testing::Test, test::SceneFixture {
    void open() {
        load(bonusScene(), "BonusLevel");
        frames(1);
    }
    game::BonusLevelManager& menu() { return component<game::BonusLevelManager>("Menu"); }
    int shownTick() {
        // Returns -1 when no tick is active, and reports a failure if a second one is found.
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (object("Choice/Tick" + std::to_string(i)).activeSelf()) {
                EXPECT_EQ(shown, -1) << "two ticks shown";
                shown = i;
            }
        return shown;
    }
};

TEST_F(BonusLevelTest, FillsTheStatusBarAndMovesFromTheIntroToTheChoice) {
    // Stored before the scene opens, because the bar takes its target from this key.
    game::keys::StatusBar.write(0.8f);
    open();
    seconds(2.5);
    // Half of the 5 seconds gives half of 0.8, which is 0.4; the tolerance absorbs frame steps.
    EXPECT_NEAR(component<engine::Image>("Bar").fillAmount, 0.4f, 0.02f);  // linear over 5 s
    seconds(2.6);
    EXPECT_FLOAT_EQ(component<engine::Image>("Bar").fillAmount, 0.8f);
    menu().bonusbtnOnclick();
    EXPECT_FALSE(active("Intro"));
    EXPECT_TRUE(active("Choice"));
}

struct Pick {
    int level;
    int tick;  // -1: no tick
};

class SelectLevelTest : public BonusLevelTest, public ::testing::WithParamInterface<Pick> {};

TEST_P(SelectLevelTest, TicksTheChosenLevelAndPlaysIt) {
    const Pick c = GetParam();
    open();
    menu().bonusbtnOnclick();
    // First picks a different level that does have a tick: level 5 shows tick 0 and level 0 shows
    // tick 1. For levels 1 and 4, which have none, this proves the old tick is cleared.
    menu().SelectLevel(c.level == 0 ? 5 : 0);  // a tick from an earlier choice goes away
    menu().SelectLevel(c.level);
    EXPECT_EQ(shownTick(), c.tick);
    EXPECT_EQ(menu().level_index, c.level);
    menu().picklevel();
    EXPECT_EQ(game::keys::OrderIndex.read(), c.level);
    EXPECT_EQ(game::keys::Scene.read(), "Gameplay");
    EXPECT_TRUE(logged("Pick Level" + std::to_string(c.level)));
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectLevelTest,
                         ::testing::Values(Pick{0, 1}, Pick{2, 2}, Pick{3, 3}, Pick{5, 0},
                                           Pick{1, -1}, Pick{4, -1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(BonusLevelTest, PickingWithoutAChoicePlaysLevelZero) {
    open();
    menu().picklevel();
    // Shows that the 0 was really stored and is not just what an absent key reads as.
    EXPECT_TRUE(game::keys::OrderIndex.exists());
    EXPECT_EQ(game::keys::OrderIndex.read(), 0);
}

TEST_F(BonusLevelTest, BackGoesToTheMainMenuThroughLoading) {
    open();
    menu().SceneChange();
    EXPECT_EQ(game::keys::Scene.read(), "MainMenu");
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

}  // namespace

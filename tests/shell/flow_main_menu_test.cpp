/*
 * Checks how the main menu draws the order of the day, hands it to the level scene, and shows the
 * stored totals and the item unlock bar. Most tests build a tiny menu from JSON on a seeded
 * generator, and a second generator with the same seed foretells the draws. What carries over
 * between menus is the store: the last order, the unlock bar and the item flag, so the tests set
 * or clear those keys before opening a menu.
 */
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "platform/core/random.h"
#include "platform/data/reflection.h"
#include "shell/main_menu.h"

using game::keys::OrderIndex;
using nlohmann::json;

namespace {

// Gives the tests a menu whose random draws can be foretold from a seed.
struct MainMenuTest : ::testing::Test, test::FlowFixture {
    // The menu alone, so that nothing else draws random numbers first.
    game::MainMenu& openMenu(uint64_t seed) {
        // Five orders, numbered in both the text and the screen name, so a test can tell from
        // either which index was chosen.
        json orders = json::array();
        for (int i = 0; i < 5; ++i)
            orders.push_back({{"st_Issue", "order " + std::to_string(i)},
                              {"St_ScreenName", "Level" + std::to_string(i)}});
        // The menu refers to the text and the bar by object name, so these must match the names of
        // the two objects built below.
        json menu = {{"name", "Menu"},
                     {"components",
                      {{{"type", "MainMenu"},
                        {"order", orders},
                        {"txt_Order", "Request"},
                        {"itemUnloockbar", "Bar"}}}}};
        json request = {{"name", "Request"}, {"components", {{{"type", "Text"}}}}};
        json bar = {{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 0.35}}}}};
        // Seeding comes right before the load: the menu draws while it starts up, and a draw in
        // between would shift the sequence.
        engine.random().seed(seed);
        load({{"objects", {request, bar, menu}}}, "MainMenu");
        frames(1);
        return component<game::MainMenu>("Menu");
    }
    // Replays the first two draws the menu can make from this seed. The range must match the five
    // orders above, or the forecast no longer fits.
    static std::pair<int, int> draws(uint64_t seed) {
        engine::Random r(seed);
        const int first = r.range(0, 5);
        return {first, r.range(0, 5)};
    }
};

TEST_F(MainMenuTest, TheOrderOfTheDayRedrawsOnceWhenItRepeatsTheLastOne) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        auto [first, second] = draws(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        OrderIndex.write(first);  // yesterday's order is the first draw
        // The second draw is taken whatever it is. If it equals the first, the order repeats,
        // since there is no third draw.
        EXPECT_EQ(openMenu(seed).Order_index, second);
        // Another valid index than the first draw, wrapping at the end: a first draw of 4 stores
        // 0.
        OrderIndex.write((first + 1) % 5);
        EXPECT_EQ(openMenu(seed).Order_index, first);
    }
}

// An absent order key reads as 0, so a menu that only compared values would take a first draw of 0
// for a repeat and draw again.
TEST_F(MainMenuTest, AFreshInstallKeepsTheFirstDrawEvenWhenItIsZero) {
    int zeroSeeds = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        auto [first, second] = draws(seed);
        if (first != 0) continue;
        ++zeroSeeds;
        EXPECT_EQ(openMenu(seed).Order_index, 0) << "seed " << seed;
        // Opening the menu must not store the order; this also keeps the next seed a fresh
        // install.
        EXPECT_FALSE(OrderIndex.exists());
    }
    // Without one seed that draws 0 first, the loop would pass having checked nothing.
    EXPECT_GT(zeroSeeds, 0);
}

TEST_F(MainMenuTest, ShowsTheChosenOrderAndPlayHandsItToTheLevelScene) {
    auto& menu = openMenu(7);
    EXPECT_EQ(text("Request"), "order " + std::to_string(menu.Order_index));
    EXPECT_EQ(menu.scen_name, "Level" + std::to_string(menu.Order_index));
    menu.LetsPlaybtn();
    // Both keys are read before the frame runs, so they have to be stored by the button itself and
    // not by the scene change.
    EXPECT_EQ(OrderIndex.read(), menu.Order_index);
    EXPECT_EQ(game::keys::Scene.read(), "GamePlay");
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

TEST_F(MainMenuTest, AFullItemUnlockBarGivesItemOneAway) {
    struct Case {
        std::optional<float> stored;
        float fill;
        bool unlocked;
    };
    // An absent key leaves the designed fill of 0.35, a stored value replaces it, and 1.4 shows as
    // a full bar of 1.0.
    for (const Case& c : {Case{std::nullopt, 0.35f, false}, Case{0.8f, 0.8f, false},
                          Case{1.0f, 1.0f, true}, Case{1.4f, 1.0f, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Clears the item flag too; otherwise the 1.4 case would pass on the flag left by the 1.0
        // case.
        engine.store().deleteAll();
        if (c.stored) game::keys::ItemUnlockBar.write(*c.stored);
        openMenu(3);
        EXPECT_FLOAT_EQ(fill("Bar"), c.fill);
        EXPECT_EQ(game::keys::UnlockItem(1).read(), c.unlocked ? 1 : 0);
        // Giving the item away does not reset the stored bar: 1.4 still reads 1.4 afterwards.
        EXPECT_FLOAT_EQ(game::keys::ItemUnlockBar.read(), c.stored.value_or(0.0f));
    }
}

// Uses the scene from the build list, unlike the built menu above, so it also checks the object
// paths and bindings of that scene.
TEST_F(MainMenuTest, TheMenuSceneShowsTheStoredTotals) {
    game::keys::Coins.write(120);
    game::keys::Hearts.write(40);
    game::keys::Follower.write(60);
    open("MainMenu");
    frames(1);
    EXPECT_EQ(text("Canvas/TopBar/CoinCounter/Text"), "120");
    EXPECT_EQ(text("Canvas/TopBar/HeartCounter/Text"), "40");
    EXPECT_EQ(text("Canvas/TopBar/FollowerCounter/Text"), "60");
    EXPECT_NE(text("Canvas/OrderOfTheDay/SpeechBubble/Request"), "");
    EXPECT_TRUE(scene().find("Canvas/Lockables"));
}

}  // namespace

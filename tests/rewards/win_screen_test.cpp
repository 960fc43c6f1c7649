/*
 * Checks the win panel shown after a chat: what it stores, what it animates and where its claim
 * button leads. Showing the panel stores 10 hearts, 10 followers and 10 coins within a frame, and
 * promises 10 more coins that the coin manager pays as its flight lands. HeartAnimT then starts a
 * chain of icon flights and counts that displays the reward without storing more. The JSON
 * builders create the whole scene, and the component fields refer to its objects by path, so names
 * must agree in both places.
 */
#include <gtest/gtest.h>

#include "../scenes/scene_fixture.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "rewards/coin_manager.h"
#include "rewards/cs_win_script.h"
#include "shell/stored_keys.h"

using nlohmann::json;

namespace {

// Inside the tests, object and text mean the fixture's lookup members, because class scope is
// searched first; these free functions serve the builders below.
json object(const std::string& name, json components = json::array(), bool active = true,
            json children = json::array()) {
    return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}
json text() {
    return json::array({{{"type", "Text"}}});
}

// Three icons that fly from below into their slots, a header and two buttons.
json winPanel() {
    // Every path here must match an object created further down. The loop derives three names from
    // each base name, so "Heart" yields Heart, HeartSlot and HeartCount.
    json fields = {{"type", "CSwinScript"},
                   {"T_Ob_Coins", "Win/CoinSlot"},
                   {"Ob_HeartMove", "Win/Heart"},
                   {"T_Heart", "Win/HeartSlot"},
                   {"Ob_heart", "Win/HeartSlot/Empty"},
                   {"heart_txt", "Win/HeartCount"},
                   {"Ob_FollowerMove", "Win/Follower"},
                   {"T_Follower", "Win/FollowerSlot"},
                   {"Ob_Follower", "Win/FollowerSlot/Empty"},
                   {"Follower_txt", "Win/FollowerCount"},
                   {"Ob_CoinMove", "Win/Coin"},
                   {"T_Coin", "Win/CoinSlot"},
                   {"Ob_Coin", "Win/CoinSlot/Empty"},
                   {"Coin_txt", "Win/CoinCount"},
                   {"Ob_TxtMove", "Win/Header"},
                   {"T_Txt", "Win/HeaderSpot"},
                   {"Ob_Claim", "Win/Claim"},
                   {"Ob_Nothanks", "Win/NoThanks"}};
    // With autoplay off, the tween waits until something starts "In". The buttons begin at scale
    // 0, so a final scale of 1 proves that it ran.
    json pop = json::array({{{"type", "DesignerTween"},
                             {"id", "In"},
                             {"kind", "scale"},
                             {"useFrom", true},
                             {"from", {0, 0, 1}},
                             {"to", {1, 1, 1}},
                             {"duration", 0.3},
                             {"autoplay", false}}});
    json children = json::array();
    for (auto [name, x] : {std::pair{"Heart", -2.0}, {"Follower", 0.0}, {"Coin", 2.0}}) {
        json mover = object(name);
        // Each icon starts 6 units straight below its slot, sharing the slot's x.
        mover["position"] = {x, -6, 0};
        json slot = object(std::string(name) + "Slot", json::array(), true, {object("Empty")});
        slot["position"] = {x, 0, 0};
        children.push_back(mover);
        children.push_back(slot);
        // The count text starts inactive and is switched on when its count runs.
        children.push_back(object(std::string(name) + "Count", text(), false));
    }
    json header = object("Header");
    header["position"] = {0, 6, 0};
    // Only the Text component is disabled, not the object, so the header can fly to this spot
    // before the text appears.
    json spot = object("HeaderSpot", json::array({{{"type", "Text"}, {"enabled", false}}}));
    spot["position"] = {0, 2, 0};
    children.push_back(header);
    children.push_back(spot);
    for (const char* name : {"Claim", "NoThanks"}) {
        json button = object(name, pop);
        button["scale"] = 0;
        children.push_back(button);
    }
    // The panel starts inactive, which lets a test prepare the stored keys after loading and
    // before the reward is given.
    return object("Win", json::array({fields}), false, children);
}

// A scene with the coin manager, its coin counter, a frame that only serves
// effects, and the win panel (inactive, as a chat leaves it).
json winScene() {
    json manager = object("CoinManager",
                          json::array({{{"type", "CoinManager"},
                                        {"CoinsPrefeb", "CoinManager/Template"},
                                        {"Animation_Delay", 0.1},
                                        {"Min_AnimDuration", 0.4},
                                        {"Max_AnimDuration", 0.6}}}),
                          true, {object("Pool"), object("Template", json::array(), false)});
    json counter = object("Counter", json::array(), true, {object("Land"), object("Text", text())});
    counter["position"] = {3, 4, 0};
    // The registry lists the counter among its text targets, and its shown number is expected to
    // follow the wallet.
    json registry =
        object("Registry", json::array({{{"type", "Targets"}, {"Text_Targets", {"Counter"}}}}));
    json frame = object(
        "Frame",
        json::array({{{"type", "LevelManager"}, {"b", true}, {"P_Completation", "Frame/Burst"}}}),
        true,
        {object("Burst", json::array({{{"type", "ParticleSystem"}, {"playOnAwake", false}}}))});
    return {{"objects", {manager, counter, registry, frame, winPanel()}}};
}

struct WinScreenTest : ::testing::Test, test::SceneFixture {
    void open() {
        // The sound manager is added before the scene loads, so that heard() has sounds to report.
        addSoundManager();
        load(winScene(), "ChatScene");
        frames(1);
    }
    game::CSwinScript& win() { return component<game::CSwinScript>("Win"); }
    void showPanel() {
        object("Win").setActive(true);
        // The reward is given during this frame; a test that reads the keys right after
        // showPanel() relies on it.
        frames(1);
    }
    int wallet() { return game::keys::Coins.read(); }
    // Coins promised by a flight but not yet in the wallet. It dereferences the manager's
    // instance, so one must exist, even after a scene change.
    int owed() { return game::CoinManager::instance()->owedCoins(); }
};

TEST_F(WinScreenTest, ThePanelFliesTenCoinsToTheCounterWhenItFirstShows) {
    open();
    showPanel();
    EXPECT_EQ(owed(), 10);
    EXPECT_EQ(wallet(), 10) << "the coin count's reward is stored with the rest";
    ASSERT_TRUE(runUntil([&] { return owed() == 0; }, 3));
    // The wallet holds 10 from the stored reward and 10 from the landed flight.
    EXPECT_EQ(wallet(), 20);
    EXPECT_EQ(text("Counter/Text"), "20");
}

TEST_F(WinScreenTest, TheWholeRewardIsStoredWhenThePanelComesUpAndTheCountsOnlyShowIt) {
    open();
    game::keys::Hearts.write(3);
    showPanel();
    // One frame in: hearts, followers and coins are stored, the fly-in promised.
    EXPECT_EQ(game::keys::Hearts.read(), 13);
    EXPECT_EQ(game::keys::Follower.read(), 10);
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(owed(), 10);
    seconds(2);  // let the coin flight land first
    // Taken after the flight has landed, so a later difference could come only from the counts.
    const int coinsBefore = wallet();
    // Starts the heart's flight; the follower, coin, header and buttons follow from it in turn.
    win().HeartAnimT();
    seconds(0.25);  // the heart has landed; its count runs
    EXPECT_FALSE(active("Win/HeartSlot/Empty"));
    EXPECT_TRUE(active("Win/HeartCount"));
    seconds(0.4);
    EXPECT_EQ(text("Counter/Text"), std::to_string(wallet()));  // the counter shows the wallet
    EXPECT_NE(text("Win/CoinCount"), "10");                     // still counting
    // By now about 2.3 seconds have passed since HeartAnimT, enough for the whole chain down to
    // the buttons.
    seconds(1.5);
    for (const char* count : {"Win/HeartCount", "Win/FollowerCount", "Win/CoinCount"})
        EXPECT_EQ(text(count), "10") << count;
    EXPECT_TRUE(heard(7));
    EXPECT_TRUE(component<engine::ParticleSystem>("Frame/Burst").isPlaying());
    EXPECT_TRUE(component<engine::Text>("Win/HeaderSpot").enabled());
    EXPECT_FLOAT_EQ(object("Win/Claim").transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(object("Win/NoThanks").transform().localScale().x, 1.0f);
    // The counts stored nothing more.
    EXPECT_EQ(game::keys::Hearts.read(), 13);
    EXPECT_EQ(game::keys::Follower.read(), 10);
    EXPECT_EQ(wallet(), coinsBefore);
}

TEST_F(WinScreenTest, LeavingMidCountKeepsEveryStartedReward) {
    open();
    showPanel();
    win().HeartAnimT();
    seconds(0.7);  // all three counts have started, none finished; coins still flying
    engine.scenes().loadScene("MainMenu");
    frames(2);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_EQ(game::keys::Hearts.read(), 10);
    EXPECT_EQ(game::keys::Follower.read(), 10);
    // The win count's ten plus the fly-in's ten, paid or still owed by the coin manager.
    EXPECT_EQ(wallet() + owed(), 20);
}

TEST_F(WinScreenTest, ClaimWithAWatchedAdAddsTenCoinsAndGoesToTheMainMenu) {
    startAds("fill");
    open();
    showPanel();
    // Waiting for the flight keeps its coins out of the comparison: the wallet stands at 20, and
    // the ad must bring it to exactly 30.
    ASSERT_TRUE(runUntil([&] { return owed() == 0; }, 3));
    const int before = wallet();
    win().Cliam2x();
    EXPECT_EQ(wallet(), before);  // nothing before the ad pays
    ASSERT_TRUE(runUntil([&] { return sceneName() == "Loading"; }));
    EXPECT_EQ(wallet(), before + 10);
    // Loading is only the stop on the way; the Scene key names the destination.
    EXPECT_EQ(game::keys::Scene.read(), "MainMenu");
}

TEST_F(WinScreenTest, ClaimWithoutAnAdLeavesTheScreenAsItIs) {
    startAds("nofill");
    open();
    showPanel();
    ASSERT_TRUE(runUntil([&] { return owed() == 0; }, 3));
    const int before = wallet();
    win().Cliam2x();
    seconds(30);
    EXPECT_EQ(sceneName(), "ChatScene");
    EXPECT_TRUE(active("Win"));
    EXPECT_EQ(wallet(), before);
    // The key is absent altogether, so the failed claim did not even prepare a scene change.
    EXPECT_FALSE(game::keys::Scene.exists());
}

}  // namespace

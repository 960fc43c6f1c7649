/*
 * Plays a finished level through the game shell and checks what the completion panel pays, shows
 * and opens next. A finished level adds 20 hearts, 30 followers and 50 coins to the key store as
 * the panel comes up, and the on-screen counts then only display those sums. With a coin manager
 * present, a coin flight pays 50 more coins when it lands. The stored keys persist between levels,
 * so tests that loop clear them or write the ones they depend on at the start of a round.
 */
#include <gtest/gtest.h>

#include "../shell/flow_fixture.h"
#include "rewards/completation_manager.h"

using game::keys::Coins;
using game::keys::StatusBar;
using game::keys::WorkingCounter;

namespace {

const std::string kPanel = "Canvas/CompletionPanel";

// Being a struct, it exposes the flow fixture's helpers publicly, which lets the free function
// claimUnder call them through a reference.
struct CompletionTest : ::testing::Test, test::FlowFixture {
    game::CompletationManager& screen() { return component<game::CompletationManager>(kPanel); }
};

TEST_F(CompletionTest, StoresTwentyHeartsThirtyFollowersAndFiftyCoinsPlusTheFlight) {
    addCoinManager();
    // Non-zero starting values separate adding from overwriting: 5 + 20 = 25, 7 + 30 = 37.
    game::keys::Hearts.write(5);
    game::keys::Follower.write(7);
    Coins.write(11);
    finishLevel();
    seconds(3);
    EXPECT_EQ(game::keys::Hearts.read(), 25);
    EXPECT_EQ(game::keys::Follower.read(), 37);
    EXPECT_EQ(Coins.read(), 11 + 50 + 50);
    EXPECT_FLOAT_EQ(game::keys::ItemUnlockBar.read(), 0.2f);
    EXPECT_EQ(text(kPanel + "/Panel/Totals/Hearts/Text"), "25");
    EXPECT_EQ(text(kPanel + "/Panel/Totals/Followers/Text"), "37");
    // The panel total leaves out the flight's coins, 11 + 50 = 61, while the shell's counter
    // follows the wallet to 111.
    EXPECT_EQ(text(kPanel + "/Panel/Totals/Coins/Text"), "61");  // fixed when the count started
    EXPECT_EQ(text(kPanel + "/Panel/Slots/HeartSlot/Text"), "200");
    EXPECT_EQ(text(kPanel + "/Panel/Slots/CoinPanel/Text"), "50");
    EXPECT_EQ(text("Canvas/Shell/CoinCounter/Text"), "111");
    EXPECT_FALSE(active(kPanel + "/Panel/HeartBig"));
    EXPECT_TRUE(active(kPanel + "/Panel/Profile"));
}

TEST_F(CompletionTest, EveryLevelEndsOnTheSameScreenAndRewards) {
    open("GamePlay");
    // The count comes from the loaded GamePlay scene, so the scene must be open first, and added
    // levels are covered without a change here.
    const int levels = static_cast<int>(game::LevelManager::instance()->Level.size());
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Without the reset, the 50 coins stored by the previous level would satisfy the wait
        // below at once.
        engine.store().deleteAll();
        finishLevel(level);
        ASSERT_TRUE(runUntil([] { return Coins.read() == 50; }, 5));
        EXPECT_EQ(game::keys::Hearts.read(), 20);
        EXPECT_EQ(game::keys::Follower.read(), 30);
    }
}

TEST_F(CompletionTest, TheWholeAwardIsStoredWhenThePanelComesUpAndTheCountsOnlyShowIt) {
    addCoinManager();
    WorkingCounter.write(1);
    finishLevel();
    frames(1);
    // Everything, routing included, is in the store before the first count.
    EXPECT_EQ(game::keys::Hearts.read(), 20);
    EXPECT_EQ(game::keys::Follower.read(), 30);
    EXPECT_EQ(Coins.read(), 50);
    // CoinCounter holds coins promised but not yet paid: 50 while they fly, then 0 once Coins has
    // gone from 50 to 100.
    EXPECT_EQ(game::keys::CoinCounter.read(), 50) << "the fly-in's coins are promised";
    EXPECT_FLOAT_EQ(StatusBar.read(), 0.2f);
    EXPECT_FLOAT_EQ(game::keys::ItemUnlockBar.read(), 0.2f);
    EXPECT_EQ(WorkingCounter.read(), 2);
    EXPECT_NE(text(kPanel + "/Panel/Totals/Coins/Text"), "100") << "the shown total counts up";

    seconds(0.2);
    EXPECT_EQ(text(kPanel + "/Panel/HeartBig/Text"), "20");  // it counted 0, 10, 20
    seconds(3);
    EXPECT_EQ(game::keys::Hearts.read(), 20);
    EXPECT_EQ(game::keys::Follower.read(), 30);
    EXPECT_EQ(Coins.read(), 100);
    EXPECT_EQ(game::keys::CoinCounter.read(), 0);
    // The buttons came up once the counts were done.
    EXPECT_GT(object(kPanel + "/Panel/Claim").transform().localScale().x, 0.9f);
}

TEST_F(CompletionTest, TheStatusBarAdvancesByAFifthAndRestartsAfterFull) {
    struct Case {
        // An empty optional leaves the key absent, which is a different start from a stored zero.
        std::optional<float> stored;
        float after;
    };
    for (const Case& c : {Case{std::nullopt, 0.2f}, Case{0.8f, 1.0f}, Case{1.0f, 0.2f}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        engine.store().deleteAll();
        if (c.stored) StatusBar.write(*c.stored);
        finishLevel();
        frames(1);
        EXPECT_FLOAT_EQ(StatusBar.read(), c.after);
        seconds(5.1);
        EXPECT_NEAR(fill(kPanel + "/Panel/StatusBar/Fill"), c.after, 1e-4f);
    }
}

TEST_F(CompletionTest, FiveLevelsFillTheStatusBarExactly) {
    float bar = 0.0f;
    for (int i = 0; i < 5; ++i) bar += 0.2f;
    // The comparison is exact because EXPECT_FLOAT_EQ would accept a sum a few units in the last
    // place short of 1.
    EXPECT_EQ(bar, 1.0f);
}

TEST_F(CompletionTest, ContinuingRoutesByTheNumberOfFinishedLevels) {
    struct Case {
        int before;
        const char* opened;
        int after;
    };
    // The award raises the counter before the tap: 1 and 2 lead to the menu through Loading, 3
    // opens the chat, and a fourth level opens the bonus scene and resets the counter to 0.
    for (const Case& c : {Case{0, "Loading", 1}, Case{1, "Loading", 2}, Case{2, "ChatScene", 3},
                          Case{3, "BonusLevel", 0}}) {
        SCOPED_TRACE(c.before);
        WorkingCounter.write(c.before);
        // The marker shows whether the key was rewritten; the chat and bonus routes leave it
        // untouched.
        game::keys::Scene.write("stale");
        finishLevel();
        seconds(1);
        tap(kPanel + "/Panel/NoThanks");
        EXPECT_EQ(WorkingCounter.read(), c.after);
        frames(1);
        EXPECT_EQ(sceneName(), c.opened);
        EXPECT_EQ(game::keys::Scene.read(), c.after <= 2 && c.after >= 1 ? "MainMenu" : "stale");
    }
}

void claimUnder(CompletionTest& t, const std::string& profile, bool pays) {
    t.startAds(profile);
    t.finishLevel();
    t.seconds(1.5);
    t.tap(kPanel + "/Panel/Claim");
    // No coin manager is added here, so no flight pays: the award gives 50 and a rewarded claim
    // 100 more. With "nofill" the wait runs to its limit and returns false, which equals pays.
    EXPECT_EQ(t.runUntil([] { return Coins.read() == 150; }, 40), pays);
    EXPECT_EQ(Coins.read(), pays ? 150 : 50);
    EXPECT_EQ(WorkingCounter.read(), 1) << "the award counted the level";
}

TEST_F(CompletionTest, TheDoubledClaimPaysAndContinuesWhenTheAdRewards) {
    claimUnder(*this, "fill", true);
}

TEST_F(CompletionTest, TheDoubledClaimPaysNothingWithoutAnAd) {
    claimUnder(*this, "nofill", false);
}

}  // namespace

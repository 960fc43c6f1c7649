/*
 * Checks how a locked shop item is bought with coins or opened by a rewarded ad, and what its
 * button does afterwards. The scene is built as JSON with one item of each kind: Palette, id 2,
 * costs 100 coins, and Perfume, id 3, needs an ad. A tap on a locked item only tries to unlock it;
 * the item's own action runs on a later tap. Unlocks and the wallet live in stored keys, so a test
 * that needs a starting state writes it before open().
 */
#include "rewards/unlock_items.h"

#include <gtest/gtest.h>

#include "../scenes/scene_fixture.h"
#include "platform/data/reflection.h"
#include "shell/stored_keys.h"

using nlohmann::json;

namespace {

// An item button: its lock, its price text and an action that shows "<name>Shown".
json item(const std::string& name, int id, bool coin, int price) {
    // The lock and price are addressed by path below the item, but the action's target is a
    // separate root object, which the scene must supply under the name with "Shown" added.
    json unlock = {
        {"type", "UnlockItems"},
        {"item_Id", id},
        {"item_Lock", name + "/Lock"},
        {"_coin", coin},
        {"value_Amount", price},
        {"price_Text", name + "/Price"},
        {"perform_Function", {{{"target", name + "Shown"}, {"call", "SetActive"}, {"arg", true}}}}};
    // In these brace lists, a list made only of string-keyed pairs becomes a JSON object and one
    // more pair of braces makes an array around it, so dropping a pair changes the structure
    // without a compile error.
    return {{"name", name},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}}, unlock}},
            {"children",
             {{{"name", "Lock"}}, {{"name", "Price"}, {"components", {{{"type", "Text"}}}}}}}};
}

// The shell supplies the wallet text and the NoCash notice that a purchase updates. NoCash and
// both "Shown" objects start inactive, so finding one active proves that something switched it on.
json shopScene() {
    json shell = {
        {"name", "Shell"},
        {"components", {{{"type", "GamePlay"}, {"NoCash", "NoCash"}, {"Coin_txt", "Coins"}}}}};
    return {{"objects",
             {shell,
              {{"name", "Coins"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "NoCash"}, {"active", false}},
              item("Palette", 2, true, 100),
              {{"name", "PaletteShown"}, {"active", false}},
              item("Perfume", 3, false, 0),
              {{"name", "PerfumeShown"}, {"active", false}}}}};
}

struct UnlockItemsTest : ::testing::Test, test::SceneFixture {
    void open() {
        load(shopScene(), "MainMenu");
        // One frame lets the components start, which is when a stored unlock hides its lock.
        frames(1);
    }
    // Also false for an item whose key was never written.
    bool unlocked(int id) { return game::keys::UnlockItem(id).read() == 1; }
};

TEST_F(UnlockItemsTest, ACoinItemShowsItsPriceAndStaysLocked) {
    open();
    EXPECT_EQ(text("Palette/Price"), "100");
    EXPECT_EQ(text("Perfume/Price"), "");  // an ad item shows no price
    EXPECT_TRUE(active("Palette/Lock"));
    EXPECT_TRUE(active("Perfume/Lock"));
}

struct Purchase {
    const char* name;
    int coins;
    bool bought;
};

class CoinPurchaseTest : public UnlockItemsTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CoinPurchaseTest, BuysOnlyWithEnoughCoinsAndNeverRunsTheActionOnTheSameTap) {
    const Purchase c = GetParam();
    game::keys::Coins.write(c.coins);
    open();
    tap("Palette");
    EXPECT_EQ(unlocked(2), c.bought);
    // A refused purchase leaves no key behind, not even a stored 0.
    EXPECT_EQ(game::keys::UnlockItem(2).exists(), c.bought);
    EXPECT_EQ(active("Palette/Lock"), !c.bought);
    EXPECT_EQ(active("NoCash"), !c.bought);
    // With 250 coins the purchase leaves 150, with exactly 100 it leaves 0, and 99 coins stay 99.
    EXPECT_EQ(game::keys::Coins.read(), c.bought ? c.coins - 100 : c.coins);
    EXPECT_EQ(text("Coins"), std::to_string(game::keys::Coins.read()));  // the wallet, refreshed
    EXPECT_TRUE(logged(c.bought ? "2" : "You Have less Coins"));
    EXPECT_FALSE(active("PaletteShown"));
    tap("Palette");  // the next tap runs the action of a bought item, charging nothing
    // After a refusal the second tap is simply refused again, so the action stays hidden and the
    // wallet unchanged.
    EXPECT_EQ(active("PaletteShown"), c.bought);
    EXPECT_EQ(game::keys::Coins.read(), c.bought ? c.coins - 100 : c.coins);
}

INSTANTIATE_TEST_SUITE_P(Wallets, CoinPurchaseTest,
                         ::testing::Values(Purchase{"ExactlyThePrice", 100, true},
                                           Purchase{"OneCoinShort", 99, false},
                                           Purchase{"Plenty", 250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockItemsTest, AStoredUnlockHidesTheLockAtStartAndATapRunsTheAction) {
    game::keys::UnlockItem(3).write(1);
    open();
    EXPECT_FALSE(active("Perfume/Lock"));
    tap("Perfume");
    EXPECT_TRUE(active("PerfumeShown"));
}

TEST_F(UnlockItemsTest, AnAdItemWithoutNetworkDoesNothingVisible) {
    // The "fill" profile would pay the reward, so the unreachable network is the only thing that
    // can stop the unlock. The missing "Play RewardAdd" line shows that the attempt ends before an
    // ad is requested.
    startAds("fill");
    engine.network().setReachable(false);
    open();
    tap("Perfume");
    seconds(20);
    EXPECT_FALSE(unlocked(3));
    EXPECT_TRUE(active("Perfume/Lock"));
    EXPECT_TRUE(logged("Error. Check internet connection!"));
    EXPECT_FALSE(logged("Play RewardAdd"));
}

struct AdUnlock {
    const char* profile;
    bool granted;
};

class AdUnlockTest : public UnlockItemsTest, public ::testing::WithParamInterface<AdUnlock> {};

TEST_P(AdUnlockTest, UnlocksOnlyWhenTheAdPays) {
    const AdUnlock c = GetParam();
    startAds(c.profile);
    open();
    tap("Perfume");
    EXPECT_TRUE(logged("Play RewardAdd"));
    EXPECT_FALSE(unlocked(3));  // nothing before the reward arrives
    // For "nofill" this waits out the whole limit and must return false, so a late unlock would
    // fail the test too.
    EXPECT_EQ(runUntil([&] { return unlocked(3); }, 40), c.granted);
    EXPECT_EQ(active("Perfume/Lock"), !c.granted);
    EXPECT_FALSE(active("PerfumeShown"));  // the action waits for the next tap
}

INSTANTIATE_TEST_SUITE_P(Ads, AdUnlockTest,
                         ::testing::Values(AdUnlock{"fill", true}, AdUnlock{"nofill", false}),
                         [](const auto& info) { return std::string(info.param.profile); });

}  // namespace

/*
 * Checks that coins promised by CoinManager reach the wallet exactly once, whatever interrupts
 * them. A flight adds its amount to CoinCounter, the sum still owed, and each landing coin moves
 * its share from there to Coins, the stored wallet. The fixture creates the manager, then loads a
 * small scene with three counters and a Targets registry that names them, and tests advance it by
 * frames or seconds. Later tests go through the game's real scenes.
 */
#include <gtest/gtest.h>

#include "../shell/flow_fixture.h"
#include "platform/data/reflection.h"
#include "platform/ui/button.h"
#include "rewards/completation_manager.h"
#include "rewards/targets.h"
#include "shell/game_play.h"

using game::Animation_Set;
using game::AnimType;
using game::AnimWay;
using game::CoinManager;
using game::ProcessType;
using game::keys::CoinCounter;
using game::keys::Coins;
using nlohmann::json;

namespace {

// Builds a counter as scene data, with its number in a child named Text, hence paths such as
// Wallet/Text. In nlohmann::json a braced list of string-keyed pairs becomes an object and other
// lists become arrays, so the brace depth matters when editing this.
json counter(const std::string& name, const std::string& shown, double x) {
    return {{"name", name},
            {"position", {x, 3.5, 0}},
            {"children",
             {{{"name", "Landing"}},
              {{"name", "Text"}, {"components", {{{"type", "Text"}, {"text", shown}}}}}}}};
}

struct CoinManagerTest : ::testing::Test, test::FlowFixture {
    CoinManager* coins = nullptr;

    void SetUp() override {
        // The manager is in place before the scene with the registry loads.
        coins = &addCoinManager();
        json registry = {{"name", "Registry"},
                         {"components",
                          {{{"type", "Targets"},
                            {"Text_Targets", {"Wallet", "Other"}},
                            {"Simple_Targets", {"Shown"}}}}}};
        load({{"objects",
               {counter("Wallet", "", 2), counter("Other", "", -2), counter("Shown", "", 0),
                registry}}},
             "Fixture");
        frames(1);
    }
    void fly(int amount, ProcessType process = ProcessType::Add) {
        coins->CoinAnimation(amount, {0, -3}, process, AnimWay::Coins, true, true, 0,
                             AnimType::CoinAnim, Animation_Set::Original);
    }
};

// With the pool of eleven, every caller's amount flies ten coins.
TEST_F(CoinManagerTest, FlightsSplitTheAmountOverTenPooledCoins) {
    struct Case {
        int amount;
        int worth;
    };
    for (const Case& c : {Case{50, 5}, Case{10, 1}, Case{200, 20}}) {
        SCOPED_TRACE(c.amount);
        // The wallet carries over between cases, starting at 0, 50 and then 60, so each case
        // measures only its own gain.
        const int before = Coins.read();
        fly(c.amount);
        EXPECT_EQ(CoinCounter.read(), c.amount);  // promised at once
        // Waits just past the launch delay, when all ten coins are out and none has come back to
        // the queue.
        seconds(coins->Animation_Delay + 0.05);
        EXPECT_EQ(coins->coinsInFlight(), 10);
        EXPECT_EQ(static_cast<int>(coins->coins_Queue.size()), 1);
        std::set<int> seen;
        while (coins->coinsInFlight() > 0) {
            frames(1);
            const int paid = Coins.read() - before;
            // Coins pay whole shares only. With 50 promised, three landed coins mean 15 paid and
            // 35 still owed.
            EXPECT_EQ(paid % c.worth, 0);
            EXPECT_EQ(text("Wallet/Text"), std::to_string(Coins.read()));
            EXPECT_EQ(paid + CoinCounter.read(), c.amount);  // paid and owed add up at every frame
        }
        EXPECT_EQ(Coins.read() - before, c.amount);
        EXPECT_EQ(CoinCounter.read(), 0);
        // Every coin has to return to the pool, or the next case would start with fewer than
        // eleven.
        EXPECT_EQ(static_cast<int>(coins->coins_Queue.size()), CoinManager::kPoolGrowth);
    }
}

TEST_F(CoinManagerTest, OtherCountersShowTheWalletWhenAFlightStarts) {
    Coins.write(70);
    fly(50);
    // No frame has run since the call, so the text is written as the flight starts. It shows the
    // stored 70, not the 120 that includes the promise.
    EXPECT_EQ(text("Other/Text"), "70");
}

TEST_F(CoinManagerTest, AmountZeroFliesNothing) {
    fly(0);
    seconds(1);
    EXPECT_EQ(coins->coinsInFlight(), 0);
    EXPECT_EQ(Coins.read(), 0);
    EXPECT_EQ(CoinCounter.read(), 0);
}

TEST_F(CoinManagerTest, CoinsPromisedWhileTheRegistryIsOffArePaidWhenItComesBack) {
    auto& registry = component<game::Targets>("Registry");
    registry.setEnabled(false);
    EXPECT_TRUE(coins->isDisable);
    fly(50);
    seconds(2);
    EXPECT_EQ(CoinCounter.read(), 50);
    EXPECT_EQ(Coins.read(), 0);
    registry.setEnabled(true);
    // The debt is paid in full inside setEnabled, with no frame or flight in between.
    EXPECT_EQ(Coins.read(), 50);
    EXPECT_EQ(CoinCounter.read(), 0);
    EXPECT_EQ(text("Wallet/Text"), "50");
}

TEST_F(CoinManagerTest, ADisplayOnlyCountStoresNothing) {
    component<engine::Text>("Shown/Text").text = "12";
    coins->FakeCall(3, &object("Shown").transform());
    std::vector<std::string> shown;
    // Counts one per frame from 12. The fourth frame shows that it stops at 15 after three steps.
    for (int i = 0; i < 4; ++i) {
        frames(1);
        shown.push_back(text("Shown/Text"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"13", "14", "15", "15"}));
    EXPECT_EQ(Coins.read(), 0);
    EXPECT_EQ(CoinCounter.read(), 0);
}

TEST_F(CoinManagerTest, ASubtractingTextCountGoesBelowZeroUnclamped) {
    Coins.write(5);
    component<game::Targets>("Registry").PlayAnim4();  // text count -200 on target a = 0
    frames(12);
    // Partway through, the wallet is already negative: the count must not stop at zero on its way
    // from 5 to -195.
    EXPECT_LT(Coins.read(), 0);
    seconds(4);
    EXPECT_EQ(Coins.read(), 5 - 200);
    EXPECT_EQ(CoinCounter.read(), 0);
}

TEST_F(CoinManagerTest, DirectWalletChangesDuringAFlightAreKept) {
    Coins.write(100);
    fly(50);
    seconds(0.4);
    // Landings have to add to the wallet as it stands, giving 100 + 50 - 30 = 120. Writing back a
    // total fixed at the start of the flight would undo the purchase.
    Coins.write(Coins.read() - 30);  // a purchase pays straight from the wallet
    seconds(2);
    EXPECT_EQ(Coins.read(), 120);
    EXPECT_EQ(text("Wallet/Text"), "120");
}

// The whole way: a completion screen whose coins are still flying when the
// player continues, the menu after the loading scene, a purchase there.
TEST_F(CoinManagerTest, NoCoinIsLostAcrossCompletionSceneChangeAndPurchase) {
    finishLevel();
    // The player is quicker than the coins.
    ASSERT_TRUE(runUntil([&] { return coins->coinsInFlight() > 0; }, 2));
    component<game::CompletationManager>("Canvas/CompletionPanel").NextWorking();
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
    ASSERT_TRUE(runUntil([&] { return sceneName() == "MainMenu"; }, 7));
    frames(1);
    // The scene change came while coins were in the air, so their remaining shares must have been
    // paid without landing.
    EXPECT_EQ(Coins.read(), 100);  // 50 stored by the screen, 50 flown in
    EXPECT_EQ(CoinCounter.read(), 0);
    EXPECT_EQ(coins->coinsInFlight(), 0);
    EXPECT_EQ(text("Canvas/TopBar/CoinCounter/Text"), "100");

    // A coin-priced item of the menu pays 30 and refreshes the shell's text.
    Coins.write(Coins.read() - 30);
    game::GamePlay::instance()->CoinUpdate();
    EXPECT_EQ(text("Canvas/TopBar/CoinCounter/Text"), "70");
    open("GamePlay");
    frames(1);
    // The new scene's counter has to start from the stored wallet, purchase included.
    EXPECT_EQ(text("Canvas/Shell/CoinCounter/Text"), "70");
}

TEST_F(CoinManagerTest, ASecondCoinManagerDestroysItselfAndKeepsTheFirst) {
    CoinManager* first = coins;
    load(readJson(std::string(ATELIER_TEST_DIR) + "/rewards/coin_manager_scene.json"), "Consent");
    frames(2);
    EXPECT_EQ(CoinManager::instance(), first);
    int managers = 0;
    // Checking instance() alone would not reveal a second manager left behind in the persistent
    // scene, so they are counted there.
    engine.scenes().persistentScene().forEachObject([&](engine::GameObject& go) {
        if (go.getComponent<CoinManager>()) ++managers;
    });
    EXPECT_EQ(managers, 1);
}

}  // namespace

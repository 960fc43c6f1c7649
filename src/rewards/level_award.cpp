/*
 * Adds one finished level's pay to the stored keys and returns a LevelAward with the totals before
 * and after each addition, so a caller can count from one to the other.
 */
#include "rewards/level_award.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "rewards/coin_manager.h"
#include "shell/stored_keys.h"

namespace game {

namespace {

float advanceStatusBar() {
    float bar = keys::StatusBar.read();
    // A full bar stays stored at 1.0 until the next award: 0.8 goes to 1.0, and the award after
    // that gives 0.2.
    if (bar >= 1.0f) {
        bar = 0.0f;
        engine::log().info("StatusBar full: starting again");
    }
    // Five steps of 0.2 make exactly 1.0 in float; the cap only matters for
    // a bar stored off its steps.
    bar = std::min(bar + LevelAward::BarStep, 1.0f);
    keys::StatusBar.write(bar);
    return bar;
}

}  // namespace

LevelAward LevelAward::store() {
    LevelAward award;
    keys::ItemUnlockBar.write(keys::ItemUnlockBar.read() + BarStep);
    award.statusBar = advanceStatusBar();

    award.heartsBefore = keys::Hearts.read();
    keys::Hearts.add(Hearts);
    award.heartsAfter = keys::Hearts.read();

    award.followersBefore = keys::Follower.read();
    keys::Follower.add(Followers);
    award.followersAfter = keys::Follower.read();

    award.coinsBefore = keys::Coins.read();
    keys::Coins.add(Coins);
    award.coinsAfter = keys::Coins.read();
    // coinsAfter is read before this, so the flying coins are not counted in it.
    if (CoinManager* coins = CoinManager::instance()) coins->PromiseCoins(FlightCoins);

    award.route = advanceRoute();
    return award;
}

int LevelAward::advanceRoute() {
    const int route = keys::WorkingCounter.read() + 1;
    // A stored 3 returns 4 and stores 0, so the next call returns 1.
    keys::WorkingCounter.write(route == 4 ? 0 : route);
    return route;
}

}  // namespace game

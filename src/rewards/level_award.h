#pragma once

namespace game {

// What one finished level pays: 20 hearts, 30 followers, 50 coins plus the
// 50 of the coin fly-in, a fifth of the status bar and of the item-unlock
// bar, and one step of the routing counter. It is stored in one go, in the
// frame the completion screen comes up, so the store's end-of-frame commit
// writes it in one transaction: a run killed at any moment holds either the
// whole award or none of it. The screen then only counts the shown numbers
// up to what is stored.
struct LevelAward {
    static constexpr int Hearts = 20;
    static constexpr int Followers = 30;
    static constexpr int Coins = 50;
    static constexpr int FlightCoins = 50;
    static constexpr float BarStep = 0.2f;

    int heartsBefore = 0, heartsAfter = 0;
    int followersBefore = 0, followersAfter = 0;
    int coinsBefore = 0, coinsAfter = 0;
    float statusBar = 0.0f;  // the status bar's new fill
    int route = 0;           // the continue step's destination, 1 to 4

    // Stores the award. The fly-in's coins are promised to the coin manager
    // only when there is one to fly them.
    static LevelAward store();
    // Counts one more completion screen and says where continuing leads:
    // 1 or 2 the main menu, 3 the chat, 4 the bonus level (the counter
    // starts again at 0).
    static int advanceRoute();
};

}  // namespace game

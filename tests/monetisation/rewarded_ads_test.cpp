// Reward requests: the rewarded ad and the rewarded interstitial take turns,
// and a request pays at most once, through its own callback.
#include "ads_fixture.h"

namespace {

// Two counters, one for each request, so that a reward paid through the wrong callback shows up.
// By default ads close by themselves; with playerCloses they stay up until the test calls
// closeFullScreen.
struct RewardedAdsTest : test::AdsFixture, ::testing::Test {
    int first = 0, second = 0;
    void startWith(const std::string& profile, bool playerCloses = false) {
        configure(profile, "not-required", false, playerCloses);
        start();
        seconds(4);
    }
};

TEST_F(RewardedAdsTest, FormatsAlternateAndEachPaysOnceInsideItsCallback) {
    startWith("fill");
    ASSERT_TRUE(ads().IsRewardAdReady());
    ads().Show_Ad_Reward([&] { ++first; });
    // The turn flips as the request is made, not when the ad shows or pays: 0 means the rewarded
    // ad is next, 1 the rewarded interstitial.
    EXPECT_EQ(ads().a, 1);
    seconds(1);
    EXPECT_TRUE(showing("Rewarded"));
    EXPECT_EQ(first, 0) << "paid only once watched to the end";
    seconds(12);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(sdk().showing());

    ads().Show_Ad_Reward([&] { ++second; });
    EXPECT_EQ(ads().a, 0);
    seconds(1);
    EXPECT_TRUE(showing("Rewarded interstitial"));
    seconds(12);
    EXPECT_EQ(second, 1);
    // The first callback must not be paid again by the second ad.
    EXPECT_EQ(first, 1);

    // Both formats were asked for again when they closed.
    seconds(3);
    EXPECT_TRUE(ads().IsRewardAdReady());
    EXPECT_EQ(ads().rAdStatus, game::AdsStatus::Loaded);
}

// The turn passes on even though nothing could be shown, so a caller who asks again gets the other
// format.
TEST_F(RewardedAdsTest, ARequestWhileTheRewardedAdIsStillLoadingDoesNothingButSwitchesFormat) {
    configure("slow");
    start();
    seconds(4);
    EXPECT_FALSE(ads().IsRewardAdReady());
    ads().Show_Ad_Reward([&] { ++first; });
    EXPECT_EQ(ads().a, 1);
    // Ends 19 s after the start, while the slow profile has still not answered. The request is
    // therefore dropped rather than kept waiting for its ad.
    seconds(15);
    EXPECT_FALSE(sdk().showing());
    EXPECT_EQ(first, 0);
}

struct NoRewardCase {
    std::string name;
    std::string profile;
};
struct NoRewardTest : RewardedAdsTest, ::testing::WithParamInterface<NoRewardCase> {};

// Two requests try each format once, which also brings the turn back to 0. The counters are summed
// because a payment through either one would be wrong.
TEST_P(NoRewardTest, NothingShownMeansNothingPaidAndTheGameGoesOn) {
    startWith(GetParam().profile);
    ads().Show_Ad_Reward([&] { ++first; });
    ads().Show_Ad_Reward([&] { ++second; });
    seconds(20);
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(ads().a, 0);
    EXPECT_FALSE(sdk().showing());
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRewardTest,
                         ::testing::Values(NoRewardCase{"nofill", "nofill"},
                                           NoRewardCase{"error", "error"},
                                           NoRewardCase{"showfail", "showfail"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RewardedAdsTest, AHeldAdThatFailedToOpenIsTriedAgainByTheNextRequestForItsFormat) {
    startWith("showfail");
    ads().Show_Ad_Reward([&] { ++first; });
    seconds(1);
    EXPECT_TRUE(logged("Rewarded ad failed to open full screen content with error : "));
    // After a failed opening the status says NotLoaded, yet the ad object is still held. Both are
    // checked because they disagree at this point, and code that reads only one of them would draw
    // a different conclusion.
    EXPECT_TRUE(ads().rewardBasedVideo);
    EXPECT_EQ(ads().rAdStatus, game::AdsStatus::NotLoaded);
    // This goes to the rewarded interstitial, since the first request passed the turn on. It too
    // stays held after its failure.
    ads().Show_Ad_Reward([&] { ++second; });
    seconds(1);
    EXPECT_TRUE(
        logged("Rewarded interstitial ad failed to open full screen content with error : "));
    EXPECT_TRUE(ads().rewardedInterstitialHighECPMLoaded);
}

// The turns here run rewarded, rewarded interstitial, rewarded. The first is closed after three
// seconds, too early to earn its reward; the second pays although it is closed after one; the
// third is left to reach its end.
TEST_F(RewardedAdsTest, InTheWindowARewardedAdClosedEarlyPaysNothing) {
    startWith("fill", true);
    ads().Show_Ad_Reward([&] { ++first; });
    seconds(3);
    ASSERT_TRUE(showing("Rewarded"));
    sdk().closeFullScreen();
    seconds(1);
    EXPECT_EQ(first, 0);
    // Watched to the end, the player closes it and is paid once.
    seconds(4);
    ads().Show_Ad_Reward([&] { ++second; });  // the rewarded interstitial's turn
    seconds(1);
    sdk().closeFullScreen();
    seconds(1);
    EXPECT_EQ(second, 1) << "the rewarded interstitial pays when it closes";
    ads().Show_Ad_Reward([&] { ++first; });
    seconds(12);
    // Twelve seconds bring the ad to its end, but it stays on screen because this player closes
    // ads by hand.
    ASSERT_TRUE(showing("Rewarded"));
    sdk().closeFullScreen();
    seconds(1);
    EXPECT_EQ(first, 1);
}

TEST_F(RewardedAdsTest, AppOpenAdOnEveryReturnButNeverTwiceAtOnce) {
    startWith("fill");
    // Counts over the SDK's whole list of requests, so the number only grows: 1 from start-up,
    // then 2 after the first ad has closed.
    auto appOpenRequests = [&] {
        return std::count(sdk().requests().begin(), sdk().requests().end(),
                          "atelier-live/app-open");
    };
    EXPECT_EQ(appOpenRequests(), 1);
    engine.app().setForeground(false);
    engine.app().setForeground(true);
    seconds(0.5);
    ASSERT_TRUE(showing("App open"));
    EXPECT_TRUE(ads().isShowingAd);
    // The serial tells one ad from another. A second return to the foreground while the ad is up
    // must leave this same ad showing, not replace it.
    const int serial = sdk().showing()->serial;
    engine.app().setForeground(false);
    engine.app().setForeground(true);
    seconds(0.5);
    EXPECT_EQ(sdk().showing()->serial, serial);
    seconds(6);  // closed; a new one is asked for 2 s later
    EXPECT_FALSE(ads().isShowingAd);
    EXPECT_EQ(appOpenRequests(), 2);
    // Gives the newly requested ad time to load before the next return to the game.
    seconds(2);
    engine.app().setForeground(false);
    engine.app().setForeground(true);
    seconds(0.5);
    EXPECT_TRUE(showing("App open"));
}

// A return to the foreground with no ad loaded shows nothing and must not disturb the game.
TEST_F(RewardedAdsTest, AnAppOpenAdThatFailedToLoadIsOnlyLogged) {
    startWith("nofill");
    EXPECT_TRUE(logged("Failed to load the ad. (reason: "));
    engine.app().setForeground(false);
    engine.app().setForeground(true);
    seconds(1);
    EXPECT_FALSE(sdk().showing());
}

}  // namespace

// The paced interstitial: two real seconds of frozen game time behind the
// loading overlay, then the ad, then the caller's callback, exactly once.
#include "ads_fixture.h"

namespace {

// Every test here drives the shared ads fixture. The calls counter lets a test tell a late
// callback from one that comes twice.
struct PacedInterstitialTest : test::AdsFixture, ::testing::Test {
    int calls = 0;
    // Each call makes a new callback that adds to the same counter, so two requests that both pay
    // out show up as 2. The callback holds a pointer to the fixture and must not outlive it.
    game::LoadingComplete count() {
        return [this] { ++calls; };
    }
    void startWith(const std::string& profile) {
        configure(profile);
        start();
        seconds(4);  // the ads started and every slot answered
    }
    engine::GameObject& loading() { return *overlay().Loading; }
    engine::GameObject& fakeLoading() { return *overlay().FakeLoading; }
};

TEST_F(PacedInterstitialTest, FreezesTwoRealSecondsBehindTheOverlayThenShowsTheAdAndCallsBackOnce) {
    startWith("fill");
    ASSERT_EQ(ads().iAdStatus, game::AdsStatus::Loaded);
    // Marks where the start-up events end, so the comparison at the bottom sees only what this
    // request adds.
    const size_t before = events().size();
    ads().Show_Ad_Inter(count(), false);
    frames(1);
    // Read after one frame, once the freeze has taken hold, so later readings must equal it
    // exactly.
    const double frozenAt = engine.clock().time();
    EXPECT_TRUE(loading().activeInHierarchy());
    EXPECT_EQ(engine.clock().timeScale(), 0.0);
    EXPECT_TRUE(logged("ShowInt"));

    // Stops just short of the two-second wait: overlay still up, no ad, no callback.
    seconds(1.9);
    EXPECT_EQ(engine.clock().time(), frozenAt) << "game time must stand still";
    EXPECT_TRUE(loading().activeInHierarchy());
    EXPECT_FALSE(sdk().showing());
    EXPECT_EQ(calls, 0);

    // About 2.05 s after the request: past the two-second wait but before the callback, due near
    // 2.1 s. A longer step here would blur the order of the two.
    seconds(0.15);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
    EXPECT_TRUE(showing("Interstitial"));
    EXPECT_EQ(calls, 0) << "the callback follows the show by a tenth of a second";

    seconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loading().activeSelf());

    seconds(10);  // the ad closes by itself, a new one is asked for 3 s later
    EXPECT_EQ(calls, 1);
    // One list supplies both iterators of the slice below, which must come from the same
    // container.
    const auto all = events();
    EXPECT_EQ(
        std::vector<std::string>(all.begin() + before, all.end()),
        (std::vector<std::string>{"Admob_iAd_WillDisplay_H_Ecpm", "Admob_iAd_Displayed_H_Ecpm",
                                  "Admob_iAd_Closed_H_Ecpm", "Admob_iAd_LoadRequest_H_Ecpm"}));
}

// With the second argument true the pacing is the same, but the caller's callback is replaced by
// the fake loading screen, so calls must stay 0 even after that screen has closed.
TEST_F(PacedInterstitialTest, FakeLoadingShowsItsScreenAndTheMediumBannerInsteadOfCallingBack) {
    startWith("fill");
    // The small banner is put up first so that the check that it gets hidden has something to
    // hide.
    ads().Show_BannerAd1();
    ads().Show_Ad_Inter(count(), true);
    seconds(2.3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fakeLoading().activeInHierarchy());
    EXPECT_FALSE(loading().activeSelf());
    EXPECT_TRUE(ads().MediumBannerMediumEcpm->onScreen());
    EXPECT_EQ(ads().MediumBannerMediumEcpm->position(), engine::AdPosition::BottomLeft);
    EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visibleFlag());
    // The scene's own bar closes the fake screen: the player is never stuck on it.
    seconds(4);
    EXPECT_FALSE(fakeLoading().activeSelf());
    EXPECT_FALSE(ads().MediumBannerMediumEcpm->visibleFlag());
    EXPECT_EQ(calls, 0);
}

struct NotReadyCase {
    std::string name;
    std::string profile;
    bool offline;
};
// The base fixture is already a gtest Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
struct InterstitialNotReadyTest : PacedInterstitialTest,
                                  ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(InterstitialNotReadyTest, CallsBackAtOnceWithoutFreezing) {
    startWith(GetParam().profile);
    // Dropped only after start-up, so the slots are already filled: a loaded ad still counts as
    // not ready once the network is gone.
    if (GetParam().offline) engine.network().setReachable(false);
    ads().Show_Ad_Inter(count(), false);
    // No frame runs between the request and this check, so the callback has to come from inside
    // the call itself.
    EXPECT_EQ(calls, 1);
    ads().Show_Ad_Inter(nullptr, false);  // no callback, nothing ready: nothing at all
    frames(1);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
    EXPECT_FALSE(loading().activeSelf());
    EXPECT_EQ(calls, 1);
}

// In the slow case the four seconds of start-up end well before the answers: the start-up suite
// still sees none after 20 s.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialNotReadyTest,
                         ::testing::Values(NotReadyCase{"nofill", "nofill", false},
                                           NotReadyCase{"error", "error", false},
                                           NotReadyCase{"slow", "slow", false},
                                           NotReadyCase{"network_lost", "fill", true}),
                         [](const auto& info) { return info.param.name; });

// This profile loads its ads and fails only on opening, so the full freeze runs first. The
// callback does not depend on the ad having shown.
TEST_F(PacedInterstitialTest, AnAdThatFailsToOpenStillRestoresTimeAndCallsBackOnce) {
    startWith("showfail");
    ads().Show_Ad_Inter(count(), false);
    seconds(2.3);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
    EXPECT_FALSE(sdk().showing());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loading().activeSelf());
}

TEST_F(PacedInterstitialTest, ASecondRequestWhileTheFirstIsPacedGoesOnAtOnce) {
    startWith("fill");
    int second = 0;
    ads().Show_Ad_Inter(count(), false);
    seconds(0.5);
    ads().Show_Ad_Inter([&] { ++second; }, false);
    EXPECT_EQ(second, 1);
    seconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
}

TEST_F(PacedInterstitialTest, SwitchingTheOverlayOffMidWayUnfreezesTheGame) {
    startWith("fill");
    ads().Show_Ad_Inter(count(), false);
    seconds(1);
    ASSERT_EQ(engine.clock().timeScale(), 0.0);
    overlay().gameObject().setActive(false);
    // Checked without running a frame: time must be restored by the deactivation itself, since the
    // paced wait can no longer do it.
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
    EXPECT_FALSE(loading().activeSelf());
    overlay().gameObject().setActive(true);
    // Runs to four seconds after the request, well past the end of the original wait, to show that
    // turning the overlay on again does not bring the freeze back.
    seconds(3);
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
    // The ad is still there for the next request.
    ads().Show_Ad_Inter(count(), false);
    seconds(2.3);
    EXPECT_TRUE(showing("Interstitial"));
}

}  // namespace

// The three banner slots: tier fallback, hidden medium slot, and shows that
// never request and never fail towards the caller.
#include "ads_fixture.h"

namespace {

// Adds the common opening of these tests to the ads fixture: choose a fill profile, open the first
// scene and wait for the first loads to settle. Tests about the time before the ads start call
// configure and start themselves.
struct BannerSlotsTest : test::AdsFixture, ::testing::Test {
    void startWith(const std::string& profile, bool offline = false) {
        configure(profile, "not-required", offline);
        start();
        // Long enough for initialisation and the first round of loads, including a fallback to the
        // low tier, to be over before a test looks.
        seconds(5);
    }
    long requestsOf(const std::string& unit) {
        // Counts exact matches of the unit id, so a result of 1 rules out both a missing request
        // and a retry.
        return std::count(sdk().requests().begin(), sdk().requests().end(), unit);
    }
};

// Under this profile the first slot's medium unit fails and its low unit loads, so the flags, the
// request counts and the view must agree on the low tier.
TEST_F(BannerSlotsTest, AFailedMediumTierFallsBackOnceToTheLowTierWhichAShowThenBringsUp) {
    startWith("tiers");
    auto& m = ads();
    EXPECT_FALSE(m.FirstBanner_Medium_Ecpm);
    EXPECT_TRUE(m.FirstBanner_Low_Ecpm);
    EXPECT_EQ(requestsOf("atelier-live/banner-1-medium"), 1);
    EXPECT_EQ(requestsOf("atelier-live/banner-1-low"), 1);
    ASSERT_TRUE(m.SmallBanner_L_Low_ECPM);
    EXPECT_EQ(m.SmallBanner_L_Low_ECPM->unitId(), "atelier-live/banner-1-low");
    EXPECT_EQ(m.smallBannerStatus, game::AdsStatus::Loaded);
    EXPECT_TRUE(m.IsBanner_1Ready());
    EXPECT_TRUE(m.IsBanner_2Ready());
    EXPECT_TRUE(logged("Banner view failed to load an ad with error : "));

    // Hidden first, so that being on screen afterwards can only come from the show call.
    m.Hide_BannerAd1();
    EXPECT_FALSE(m.SmallBanner_L_Low_ECPM->onScreen());
    m.Show_BannerAd1();
    EXPECT_TRUE(m.SmallBanner_L_Low_ECPM->onScreen());
    EXPECT_EQ(m.SmallBanner_L_Low_ECPM->position(), m.banner1);
    // The failed medium view still exists beside the low one, and a show must leave it off the
    // screen.
    EXPECT_FALSE(m.SmallBanner_L_Medium_Ecpm->onScreen());

    const size_t before = events().size();
    m.Show_BannerAd_Medium(engine::AdPosition::Center);
    EXPECT_EQ(events().back(), "Admob_MB_ShowCall_L_Ecpm");
    // Together with the check above, this proves that a show logs one event, for the tier in use,
    // and not one for each tier.
    EXPECT_EQ(events().size(), before + 1);
    EXPECT_TRUE(m.MediumBannerLowEcpm->onScreen());
    EXPECT_EQ(m.MediumBannerLowEcpm->position(), engine::AdPosition::Center);
}

TEST_F(BannerSlotsTest, TheMediumSlotStaysHiddenUntilShownAndHidesAgain) {
    startWith("fill");
    auto& view = *ads().MediumBannerMediumEcpm;
    // Loaded yet off screen: for this slot a finished load alone must not bring the banner up.
    EXPECT_TRUE(view.hasAd());
    EXPECT_FALSE(view.onScreen());
    ads().Show_BannerAd_Medium(engine::AdPosition::Center);
    // Here the medium tier has loaded, so the event carries M, where the fallback test above
    // expects L.
    EXPECT_EQ(events().back(), "Admob_MB_ShowCall_M_Ecpm");
    EXPECT_TRUE(view.onScreen());
    ads().Hide_BannerAd_Medium();
    EXPECT_FALSE(view.onScreen());
}

TEST_F(BannerSlotsTest, AFailureAfterTheMediumTierLoadedSwitchesTierButRequestsNothing) {
    startWith("fill");
    auto& m = ads();
    ASSERT_TRUE(m.isMediumBannerLoaded);
    const size_t requests = sdk().requests().size();
    // The failure is reported by hand on a view that has already loaded, a case the fill profile
    // does not produce by itself.
    m.MediumBannerMediumEcpm->onAdLoadFailed(engine::ad_errors::noFill());
    frames(2);
    EXPECT_TRUE(m.Big_Banner_LE);
    EXPECT_FALSE(m.isMediumBannerLoaded);
    EXPECT_EQ(sdk().requests().size(), requests);
    const size_t before = events().size();
    // The slot now points at the low tier, which was never requested, so there is nothing to show:
    // no event is logged and the medium view stays off.
    m.Show_BannerAd_Medium(engine::AdPosition::Center);
    EXPECT_EQ(events().size(), before);
    EXPECT_FALSE(m.MediumBannerMediumEcpm->onScreen());
}

TEST_F(BannerSlotsTest, WithoutNetworkNoBannerIsEverRequestedAndShowsDoNothing) {
    startWith("fill", true);
    auto& m = ads();
    EXPECT_TRUE(m.isAdmobInitialized);
    EXPECT_TRUE(sdk().requests().empty());
    // The network returns only after start-up, and the five seconds that follow would reveal a
    // late request; the shows must not trigger one either.
    engine.network().setReachable(true);
    seconds(5);
    m.Show_BannerAd1();
    m.Show_BannerAd2();
    m.Show_BannerAd_Medium(engine::AdPosition::Center);
    m.Hide_BannerAd1();
    EXPECT_TRUE(sdk().bannerViews().empty());
    // Comparing the whole list also proves that no show call was logged.
    EXPECT_EQ(events(), (std::vector<std::string>{"AdmobInitializing", "AdmobInitialized"}));
}

TEST_F(BannerSlotsTest, ShowsBeforeTheAdsStartedDoNothing) {
    configure("fill");
    start();
    // One frame is enough for the manager to exist but not for the ads to be initialised, which is
    // the state under test.
    frames(1);
    auto& m = ads();
    m.Show_BannerAd1();
    m.Show_BannerAd_Medium(engine::AdPosition::Center);
    m.Hide_BannerAd_Medium();
    m.Destroy_Banner2();
    EXPECT_FALSE(m.isAdmobInitialized);
    EXPECT_TRUE(events().empty());
}

TEST_F(BannerSlotsTest, ALaterManagerIsDestroyedAndTheFirstKeepsItsSlots) {
    startWith("fill");
    game::AdsManager* first = &ads();
    // Keeps its own handle to the view, so the later comparison can tell the same view from a
    // newly built one.
    auto view = first->SmallBanner_L_Medium_Ecpm;
    ASSERT_TRUE(engine.scenes().openNow(0));  // the first scene again, with a second manager
    seconds(3);
    EXPECT_EQ(game::AdsManager::Instance(), first);
    EXPECT_EQ(first->SmallBanner_L_Medium_Ecpm, view);
    // Counts managers on the root objects of each loaded scene. One already marked for destruction
    // may still be listed, so it is left out.
    int managers = 0;
    for (engine::Scene* s : engine.scenes().scenes())
        for (engine::Transform* t : s->roots())
            if (t->gameObject().getComponent<game::AdsManager>() &&
                !t->gameObject().destroyPending())
                ++managers;
    EXPECT_EQ(managers, 1);
}

TEST_F(BannerSlotsTest, DestroyRemovesBothViewsOfASlot) {
    startWith("tiers");
    ads().Destroy_Banner1();
    EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm);
    EXPECT_FALSE(ads().SmallBanner_L_Low_ECPM);
    // A show after the destroy must not bring the slot back, so the low unit has to be missing
    // from the service's list of views too.
    ads().Show_BannerAd1();
    for (auto& v : sdk().bannerViews()) EXPECT_NE(v->unitId(), "atelier-live/banner-1-low");
}

}  // namespace

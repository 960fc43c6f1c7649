// Headless start-up of the game's first scene under every ads, consent and
// network profile, judged by the whole analytics event sequence.
#include "ads_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Every profile that is online starts with these six events in this order; offline stops after the
// first two. The lists below are built from this one while globals are initialised in order of
// definition, so it has to stay above them.
const Events kRequests = {"AdmobInitializing",
                          "AdmobInitialized",
                          "Admob_MB_LoadRequest_M_Ecpm",
                          "Admob_iAd_LoadRequest_H_Ecpm",
                          "Admob_riAd_LoadRequest_H_Ecpm",
                          "Admob_rAd_LoadRequest_H_Ecpm"};

// Takes head by value, so the shared list passed in is copied and stays unchanged.
Events plus(Events head, const Events& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct StartUpCase {
    std::string name;
    std::string ads;
    std::string consent;
    bool offline;
    double seconds;
    Events expected;
};

// Found by gtest through argument-dependent lookup: a failure then prints the case's name instead
// of a dump of its bytes.
void PrintTo(const StartUpCase& c, std::ostream* os) {
    *os << c.name;
}

struct StartUpTest : test::AdsFixture, ::testing::TestWithParam<StartUpCase> {};

TEST_P(StartUpTest, AnalyticsHoldExactlyThePrescribedSequence) {
    const StartUpCase& c = GetParam();
    configure(c.ads, c.consent, c.offline);
    start();
    seconds(c.seconds);
    // The whole list is compared, so an extra, missing or reordered event fails as surely as a
    // wrong one.
    EXPECT_EQ(events(), c.expected);
    // Every profile leaves the first scene for the next one.
    EXPECT_EQ(sceneName(), "Splash");
    EXPECT_EQ(engine.clock().timeScale(), 1.0);
}

// When the medium tier of the banner has nothing, the low tier is asked for. That second answer
// arrives after the interstitial's, which is why the interstitial's event sits between them.
// Nothing follows a low-tier failure.
const Events kNoFill =
    plus(kRequests, {"Admob_MB_NoInventory_M_Ecpm", "Admob_MB_LoadRequest_L_Ecpm",
                     "Admob_iAd_NoInventery_H_Ecpm", "Admob_MB_NoInventory_L_Ecpm"});
// Only the medium banner reports that it loaded. The interstitial is loaded under this profile too
// but adds no event.
const Events kFill = plus(kRequests, {"Admob_MB_Loaded_M_Ecpm"});

// The slow profile runs twice to bracket its answers: at 20 s only the requests are there, at 35 s
// the list matches a normal fill. In the tiers case the medium tier fails and the low one fills.
INSTANTIATE_TEST_SUITE_P(
    Profiles, StartUpTest,
    ::testing::Values(
        StartUpCase{"fill", "fill", "not-required", false, 8, kFill},
        StartUpCase{"nofill", "nofill", "not-required", false, 8, kNoFill},
        StartUpCase{"error", "error", "not-required", false, 8, kNoFill},
        StartUpCase{"slow_before_answers", "slow", "not-required", false, 20, kRequests},
        StartUpCase{"slow_after_answers", "slow", "not-required", false, 35, kFill},
        StartUpCase{"tiers", "tiers", "not-required", false, 8,
                    plus(kRequests, {"Admob_MB_NoInventory_M_Ecpm", "Admob_MB_LoadRequest_L_Ecpm",
                                     "Admob_MB_Loaded_L_Ecpm"})},
        StartUpCase{"showfail", "showfail", "not-required", false, 8, kFill},
        // Consent runs beside the ads' start: it never holds the requests back.
        StartUpCase{"consent_required", "fill", "required", false, 8, kFill},
        StartUpCase{"consent_error_update", "fill", "error-update", false, 8, kFill},
        StartUpCase{"consent_error_form", "fill", "error-form", false, 8, kFill},
        StartUpCase{"consent_denied", "fill", "denied", false, 8, kFill},
        StartUpCase{
            "offline", "fill", "required", true, 8, {"AdmobInitializing", "AdmobInitialized"}}),
    [](const auto& info) { return info.param.name; });

TEST(StartUpJsonProfile, AMixedProfileFileDrivesEachUnit) {
    test::AdsFixture f;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // configure is given its path.
    std::ofstream(f.dir / "mix.json") << R"({"default": {"load": "fill"},
        "units": [{"match": "interstitial", "load": "nofill"},
                  {"match": "mrec-medium", "load": "error"}]})";
    f.configure((f.dir / "mix.json").string());
    f.start();
    f.seconds(8);
    // The rewarded interstitial's unit also contains "interstitial".
    EXPECT_EQ(f.events(),
              plus(kRequests, {"Admob_MB_NoInventory_M_Ecpm", "Admob_MB_LoadRequest_L_Ecpm",
                               "Admob_iAd_NoInventery_H_Ecpm", "Admob_MB_Loaded_L_Ecpm"}));
}

}  // namespace

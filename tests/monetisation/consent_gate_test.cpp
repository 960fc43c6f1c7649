// The first scene's consent gate: whatever the consent service answers, the
// game goes on to the next scene, and errors reach the platform log.
#include "ads_fixture.h"
#include "monetisation/consent_management_system.h"

namespace {

struct ConsentCase {
    std::string name;
    std::string profile;
    bool offline;
    bool formShown;      // the consent message comes up first
    std::string logged;  // a line the run must log ("" for none)
};

struct ConsentGateTest : test::AdsFixture, ::testing::TestWithParam<ConsentCase> {};

engine::GameObject* consentOverlay(engine::Engine& e) {
    for (engine::Transform* t : e.scenes().persistentScene().roots())
        if (t->gameObject().name() == "ConsentSdk") return &t->gameObject();
    return nullptr;
}

TEST_P(ConsentGateTest, TheGameAlwaysGoesOnToTheNextScene) {
    const ConsentCase& c = GetParam();
    configure("fill", c.profile, c.offline);
    start();
    EXPECT_FALSE(sdk().mainThreadDelivery());
    frames(1);
    EXPECT_TRUE(sdk().mainThreadDelivery()) << "switched on before the ads start";
    if (c.offline) {
        frames(1);
        EXPECT_EQ(sceneName(), "Splash");
        EXPECT_EQ(services->consent().updateRequests(), 0);
        return;
    }
    seconds(1);
    auto* overlay = consentOverlay(engine);
    EXPECT_EQ(overlay && overlay->activeInHierarchy(), c.formShown);
    EXPECT_EQ(sceneName(), c.formShown ? "Consent" : "Splash");
    seconds(3);
    EXPECT_EQ(sceneName(), "Splash");
    EXPECT_FALSE(services->consent().formShowing());
    if (!c.logged.empty()) {
        EXPECT_TRUE(logged(c.logged)) << c.logged;
    } else {
        EXPECT_FALSE(logged("Consent error"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ConsentGateTest,
    ::testing::Values(
        ConsentCase{"not_required", "not-required", false, false, ""},
        ConsentCase{"required_and_accepted", "required", false, true, ""},
        // Declined: the game goes on all the same rather than stay in the first scene.
        ConsentCase{"denied", "denied", false, true, ""},
        ConsentCase{"error_update", "error-update", false, false,
                    "Consent error 1: Internal error"},
        ConsentCase{"error_form", "error-form", false, false, "Consent error 5: Form unavailable"},
        ConsentCase{"offline", "required", true, false, ""}),
    [](const auto& info) { return info.param.name; });

TEST(ConsentGateRestart, AnAnswerGivenOnceIsNotAskedAgain) {
    test::AdsFixture first;
    first.configure("fill", "denied");
    first.start();
    first.seconds(4);
    ASSERT_FALSE(first.services->consent().canRequestAds());
    // The same data directory, a new run: the stored answer stands.
    engine::ServicesSettings s;
    s.consent = "required";
    s.dataDir = first.dir;
    std::string error;
    ASSERT_TRUE(first.services->configure(s, error));
    ASSERT_TRUE(first.engine.scenes().openNow(0));
    first.seconds(1);
    EXPECT_FALSE(first.services->consent().formShowing());
    EXPECT_EQ(first.sceneName(), "Splash");
    EXPECT_FALSE(first.services->consent().canRequestAds());
}

}  // namespace

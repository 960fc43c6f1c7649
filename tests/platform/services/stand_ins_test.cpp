// The service stand-ins on their own: what they draw, which thread they
// answer on, and what they keep in the data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "../core/probe.h"
#include "platform/data/reflection.h"
#include "platform/services/ads_scene_presenter.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Gives each test an engine, its services and an emptied data directory. The process id in the
// directory's name keeps test processes that run side by side apart.
struct StandInsTest : test::EngineFixture, ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("atelier-standins-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Services> services;
    StandInsTest() {
        // Files left by an earlier run that had the same process id would otherwise be read as
        // this test's saved state.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        services = std::make_unique<engine::Services>(engine);
    }
    ~StandInsTest() override {
        // The services go first, so that nothing of theirs still uses the directory when it is
        // removed.
        services.reset();
        std::filesystem::remove_all(dir);
    }
    // A failed assertion in here ends only this helper, not the test that called it, so the test
    // runs on with services that were not configured.
    void configure(const std::string& ads, const std::string& consent = "not-required",
                   bool interactive = false) {
        engine::ServicesSettings s;
        s.ads = ads;
        s.consent = consent;
        s.dataDir = dir;
        s.interactive = interactive;
        std::string error;
        ASSERT_TRUE(services->configure(s, error)) << error;
    }
    // Counts 60 frames to a second and drops a part frame: 2.5 gives 150 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60)); }
    engine::GameObject* survivor(const std::string& path) {
        return engine.scenes().persistentScene().find(path);
    }
};

TEST_F(StandInsTest, BadProfilesAreRefusedWithOneMessage) {
    engine::ServicesSettings s;
    std::string error;
    s.consent = "maybe";
    EXPECT_FALSE(services->configure(s, error));
    EXPECT_NE(error.find("--consent: unknown profile \"maybe\""), std::string::npos) << error;
    // Consent is made valid again before the ads name is spoiled, so the second refusal can only
    // come from the ads setting.
    s.consent = "required";
    s.ads = "plenty";
    EXPECT_FALSE(services->configure(s, error));
    EXPECT_NE(error.find("--ads"), std::string::npos) << error;
}

TEST_F(StandInsTest, AFullScreenAdCoversTheScreenWithItsNameCountdownAndCloseButton) {
    configure("fill", "not-required", true);
    std::shared_ptr<engine::RewardedAd> ad;
    // The answer comes during later frames, so the ad is captured by reference and stays null
    // until then.
    services->ads().loadRewarded("unit/rewarded", {}, [&](auto loaded, auto) { ad = loaded; });
    seconds(1.5);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->show([&](const engine::Reward&) { ++rewards; });
    seconds(2.5);
    auto* card = survivor("AdsSdk/FullScreenAd");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(survivor("AdsSdk/FullScreenAd/Title")->getComponent<engine::Text>()->text,
              "Rewarded");
    // After 2.5 seconds on screen the countdown stands at 8, so an ad that has only begun is what
    // gets closed below.
    EXPECT_EQ(survivor("AdsSdk/FullScreenAd/Countdown")->getComponent<engine::Text>()->text, "8");
    // An ad that is already on screen may not be shown a second time.
    EXPECT_FALSE(ad->canShowAd());
    // Closed by the player before the end: no reward.
    survivor("AdsSdk/FullScreenAd/Close")->getComponent<engine::Button>()->Press();
    seconds(0.5);
    // Closing switches the card off without destroying it, which is why the pointer found earlier
    // can still be used.
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(rewards, 0);
}

TEST_F(StandInsTest, ABannerIsAVisibleStripAtItsPositionOnlyWhileShownWithAnAd) {
    configure("fill");
    auto view = services->ads().createBannerView("unit/banner", engine::AdSize::Banner,
                                                 engine::AdPosition::Top);
    view->loadAd({});
    frames(2);
    auto* presenter = survivor("AdsSdk");
    // Two frames are too few for the ad to arrive. The presenter may not exist yet either, so a
    // missing presenter passes as well as a missing strip.
    EXPECT_FALSE(presenter && survivor("AdsSdk/Banner" + std::to_string(view->id())));
    seconds(1.5);
    auto* strip = survivor("AdsSdk/Banner" + std::to_string(view->id()));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->activeInHierarchy());
    // Anchors run from 0 at the left and bottom to 1 at the right and top, so (0.5, 1) is the
    // middle of the top edge.
    EXPECT_EQ(strip->transform().anchorMin(), glm::vec2(0.5f, 1.0f));
    // Moving and hiding fall in the same frame: the strip must take its new place even though it
    // is no longer seen.
    view->setPosition(engine::AdPosition::BottomLeft);
    view->hide();
    frames(1);
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_EQ(strip->transform().anchorMin(), glm::vec2(0.0f, 0.0f));
}

TEST_F(StandInsTest, WithTheDeliveryOptionOffAnswersArriveOnTheWorkerThread) {
    configure("fill");
    const auto mainId = std::this_thread::get_id();
    // Starting from the main thread's id makes a callback that never comes fail the first check.
    // The second check is guarded the same way, because the worker's id is still stored when it
    // begins.
    std::thread::id answeredOn = mainId;
    services->ads().initialize(
        [&](const engine::InitializationStatus&) { answeredOn = std::this_thread::get_id(); });
    seconds(1);
    EXPECT_NE(answeredOn, mainId);
    services->ads().setMainThreadDelivery(true);
    services->ads().initialize(
        [&](const engine::InitializationStatus&) { answeredOn = std::this_thread::get_id(); });
    seconds(1);
    EXPECT_EQ(answeredOn, mainId);
}

TEST_F(StandInsTest, AnalyticsEventsAreAppendedInOrderWithTheirTime) {
    configure("fill");
    seconds(1);
    services->analytics().logEvent("First");
    seconds(1);
    services->analytics().logEvent("Second");
    // The file is read while the services are still running, so events must be on disk without
    // waiting for a shutdown. Each line is one JSON object, and a broken line makes the parse
    // throw and the test fail.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "First");
    EXPECT_EQ(lines[1]["event"], "Second");
    EXPECT_LT(lines[0]["time"].get<double>(), lines[1]["time"].get<double>());
}

TEST_F(StandInsTest, TheConsentMessageHasAcceptAndDeclineAndKeepsTheAnswer) {
    configure("fill", "required", true);
    auto& consent = services->consent();
    bool answered = false;
    consent.requestConsentInfoUpdate({}, [&](auto error) {
        ASSERT_FALSE(error);
        // The form is asked for inside the answer to the update, since whether it is required is
        // known only after that.
        consent.loadAndShowConsentFormIfRequired([&](auto e) { answered = !e; });
    });
    seconds(1);
    ASSERT_TRUE(consent.formShowing());
    auto* accept = survivor("ConsentSdk/Message/Accept");
    ASSERT_TRUE(accept && accept->activeInHierarchy());
    ASSERT_TRUE(survivor("ConsentSdk/Message/Decline"));
    survivor("ConsentSdk/Message/Decline")->getComponent<engine::Button>()->Press();
    frames(2);
    // Declining counts as an answer without an error, yet ads still may not be requested.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(consent.canRequestAds());
    EXPECT_FALSE(survivor("ConsentSdk")->activeSelf());
    auto record = nlohmann::json::parse(std::ifstream(dir / "consent.json"));
    EXPECT_EQ(record["accepted"], false);
}

TEST_F(StandInsTest, ADamagedConsentRecordIsMovedAsideAndConsentAskedAgain) {
    // The record has to be there before the services are configured, as that is when it is read.
    // The temporary stream closes at the end of the statement, so the text is on disk by then.
    std::ofstream(dir / "consent.json") << "{ not json";
    configure("fill", "required");
    EXPECT_TRUE(std::filesystem::exists(dir / "consent.json.unreadable"));
    EXPECT_TRUE(engine.log().contains("is unreadable"));
    EXPECT_FALSE(services->consent().canRequestAds());
}

}  // namespace

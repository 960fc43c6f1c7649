// Every ad handler runs on the main thread, whether the ads SDK answers on
// its own worker thread (delivery option off) or on the main thread (on).
#include <gtest/gtest.h>

#include <thread>

#include "../platform/core/probe.h"
#include "monetisation/ads_manager.h"
#include "platform/services/services.h"

namespace {

struct MainThreadCase {
    std::string name;
    bool mainThreadDelivery;
};

struct MainThreadTest : test::EngineFixture, ::testing::TestWithParam<MainThreadCase> {
    engine::Services services{engine};
};

TEST_P(MainThreadTest, EveryHandlerRunsOnTheMainThread) {
    engine::ServicesSettings settings;
    settings.ads = "fill";
    std::string error;
    ASSERT_TRUE(services.configure(settings, error)) << error;
    services.ads().setMainThreadDelivery(GetParam().mainThreadDelivery);
    auto& go = engine::GameObject::create(scene(), "Ads");
    auto& ads = go.addComponent<game::AdsManager>();
    frames(4 * 60);

    const auto mainId = std::this_thread::get_id();
    std::thread::id paidOn;
    ads.Show_Ad_Reward([&] { paidOn = std::this_thread::get_id(); });
    frames(12 * 60);
    engine.app().setForeground(false);
    engine.app().setForeground(true);
    frames(6 * 60);

    // The handlers did their work: slots loaded, reward paid, app-open shown.
    EXPECT_TRUE(ads.isAdmobInitialized);
    EXPECT_TRUE(ads.IsBanner_1Ready() && ads.IsBanner_2Ready() && ads.IsBanner_MReady());
    EXPECT_EQ(paidOn, mainId);
    EXPECT_TRUE(engine.log().contains("Closed app open ad"));

    const auto& threads = ads.handlerThreads();
    EXPECT_GT(threads.handlersRun.load(), 10);
    EXPECT_EQ(threads.handlersOffMainThread.load(), 0);
    if (GetParam().mainThreadDelivery) {
        EXPECT_EQ(threads.answersFromOtherThreads.load(), 0);
    } else {
        EXPECT_EQ(threads.answersFromOtherThreads.load(), threads.handlersRun.load());
    }
}

INSTANTIATE_TEST_SUITE_P(Delivery, MainThreadTest,
                         ::testing::Values(MainThreadCase{"worker_thread", false},
                                           MainThreadCase{"main_thread", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

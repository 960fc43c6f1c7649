#pragma once
// The ads stand-in: a local ads SDK with banner views, interstitial,
// rewarded, rewarded-interstitial and app-open ads, app-state notifications
// and a main-thread delivery option. Its answers follow the profile given on
// the command line; its timings run on the engine's real-time clock.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_types.h"
#include "platform/services/ads_profile.h"
#include "platform/services/banner_view.h"
#include "platform/services/full_screen_ad.h"
#include "platform/services/service_timers.h"

namespace engine {

class Engine;
class ServiceWorker;
class AdsService;

// Draws what the ads SDK has on screen (banner strips, the full-screen card).
class AdsPresenter {
  public:
    virtual ~AdsPresenter() = default;
    virtual void present(AdsService& ads) = 0;
};

class AdsService : public std::enable_shared_from_this<AdsService> {
  public:
    // The SDK's published test identifiers, for test mode.
    struct TestIds {
        std::string app = "atelier-ads-test~app";
        std::string banner = "atelier-ads-test/banner";
        std::string interstitial = "atelier-ads-test/interstitial";
        std::string rewarded = "atelier-ads-test/rewarded";
        std::string rewardedInterstitial = "atelier-ads-test/rewarded-interstitial";
        std::string appOpen = "atelier-ads-test/app-open";
    };
    static const TestIds& testIds();

    // The full-screen ad or landing page on screen.
    struct Showing {
        std::string title;
        double length = 0;
        double remaining = 0;
        bool watched = false;
        int serial = 0;  // changes with each new show
    };

    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    AdsService(Engine& engine, ServiceWorker& worker);

    // `playerCloses`: in the window the player closes full-screen ads; in
    // headless runs they close themselves when their time is up.
    void configure(AdsProfile profile, bool playerCloses);
    const AdsProfile& profile() const { return profile_; }

    // Off (the default): answers arrive on the SDK's worker thread.
    void setMainThreadDelivery(bool on) { mainThreadDelivery_ = on; }
    bool mainThreadDelivery() const { return mainThreadDelivery_; }

    // Answers once with the adapter report.
    void initialize(std::function<void(const InitializationStatus&)> done);
    int subscribeAppState(std::function<void(AppState)> fn);
    void unsubscribeAppState(int id);
    // The app went to the foreground or background (from the engine).
    void appStateChanged(AppState state);

    std::shared_ptr<BannerView> createBannerView(std::string unitId, AdSize size,
                                                 AdPosition position);
    void loadInterstitial(std::string unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> done);
    void loadRewarded(std::string unitId, const AdRequest& request, LoadCallback<RewardedAd> done);
    void loadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                  LoadCallback<RewardedInterstitialAd> done);
    void loadAppOpen(std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> done);

    // Work the game hands to the SDK's main-thread queue: runs at the next frame.
    void executeOnMainThread(std::function<void()> fn);

    // Advances loads and the full-screen ad, and delivers due answers.
    void update();

    // What is on screen.
    std::vector<std::shared_ptr<BannerView>> bannerViews() const;
    std::optional<Showing> showing() const;
    // The player's close button: before the end a rewarded ad pays nothing.
    void closeFullScreen();
    void setPresenter(std::unique_ptr<AdsPresenter> presenter) {
        presenter_ = std::move(presenter);
    }

    // Every unit requested so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    friend class BannerView;
    friend class FullScreenAd;

    struct Session {
        Showing view;
        double startedAt = 0;
        std::function<void(const Reward&)> reward;
        std::function<void()> closed;
    };

    void requestBanner(const std::shared_ptr<BannerView>& view);
    void clickBanner(const std::shared_ptr<BannerView>& view);
    void showFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                        std::function<void(const Reward&)> onReward);
    template <class Ad>
    void loadFullScreen(FullScreenAd::Format format, std::string unitId, LoadCallback<Ad> done);
    bool startSession(std::string title, double length, std::function<void()> opened,
                      std::function<void(const Reward&)> reward, std::function<void()> closed);
    void advanceSession();
    void endSession();
    std::optional<AdError> loadOutcome(const AdUnitBehaviour& b) const;
    double adLength(FullScreenAd::Format format, const AdUnitBehaviour& b) const;

    // An SDK step on the main thread after `seconds`.
    void later(double seconds, std::function<void()> step);
    // An answer to the game, on the delivery thread at the end of this update.
    void deliver(std::function<void()> answer);
    double now() const;

    Engine& engine_;
    ServiceWorker& worker_;
    AdsProfile profile_;
    bool playerCloses_ = false;
    bool mainThreadDelivery_ = false;
    ServiceTimers timers_;
    std::vector<std::function<void()>> outbox_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<std::pair<int, std::function<void(AppState)>>> appStateListeners_;
    std::optional<Session> session_;
    std::unique_ptr<AdsPresenter> presenter_;
    std::vector<std::string> requests_;
    int nextId_ = 0;
};

}  // namespace engine

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "monetisation/ad_ids.h"
#include "monetisation/ads_status.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/data/reflection_fwd.h"
#include "platform/services/ads_service.h"

namespace game {

class InterAd_Calling;

using Delegate_Reward = std::function<void()>;
using LoadingComplete = std::function<void()>;

// A slot's pending low-tier fallback: an event whose only listener is the
// slot's own loader. Arming adds the loader once, disarming removes it once,
// and firing runs the loader as often as it is listed.
class FallbackEvent {
  public:
    void add() { ++listeners_; }
    void remove() { listeners_ = listeners_ > 0 ? listeners_ - 1 : 0; }
    int listeners() const { return listeners_; }
    void fire(const std::function<void()>& loader) const {
        for (int i = listeners_; i > 0; --i) loader();
    }

  private:
    int listeners_ = 0;
};

// The one owner of every ad of the game: it starts the ads SDK, keeps the
// three banner slots (each with a medium and a low tier) and the four
// full-screen formats loaded, and serves the scenes' ad requests. It
// survives every scene change; a later copy destroys itself.
//
// The slot states that the design keeps as class-wide values live on the one
// manager, so a new run (or a new test) always starts from a clean slate.
class AdsManager : public engine::Behaviour {
  public:
    // The one live manager, or null before its scene loaded.
    static AdsManager* Instance();
    // Switches the ads code's logging off.
    static bool Logs;

    // Designer fields.
    AD_IDs Ad_Ids;
    engine::AdPosition banner1 = engine::AdPosition::Bottom;
    engine::AdPosition banner2 = engine::AdPosition::Top;
    engine::ScreenOrientation App_Orientation = engine::ScreenOrientation::Portrait;
    bool Test_Ads = false;
    engine::Ref<InterAd_Calling> Fake_load;

    // The identifiers every request uses.
    AD_IDs ADMOB_ID;
    bool isAdmobInitialized = false;

    // Banner slots: small slot 1 (L), small slot 2 (R), medium slot.
    std::shared_ptr<engine::BannerView> SmallBanner_L_Medium_Ecpm, SmallBanner_L_Low_ECPM;
    std::shared_ptr<engine::BannerView> SmallBanner_R_Medium_Ecpm, SmallBanner_R_Low_ECPM;
    std::shared_ptr<engine::BannerView> MediumBannerMediumEcpm, MediumBannerLowEcpm;
    bool isSmallBannerLoadedFirst = false, isSmallBannerLoadedSecond = false,
         isMediumBannerLoaded = false;
    AdsStatus smallBannerStatus = AdsStatus::NotLoaded;
    AdsStatus small2ndBannerStatus = AdsStatus::NotLoaded;
    AdsStatus mediumBannerStatus = AdsStatus::NotLoaded;
    bool FirstBanner_Medium_Ecpm = true, FirstBanner_Low_Ecpm = false;
    bool SecondBanner_Medium_Ecpm = true, SecondBanner_Low_Ecpm = false;
    bool Big_Banner_ME = true, Big_Banner_LE = false;
    FallbackEvent First_Small_Banner_Low_Ecpm, Second_Small_banner_Low_Ecpm, MediumbannerLowEcpm;

    // Full-screen formats.
    std::shared_ptr<engine::InterstitialAd> Interstitial_High_Ecpm;
    AdsStatus iAdStatus = AdsStatus::NotLoaded;
    bool Interstitial_HighEcpm = true;
    std::shared_ptr<engine::RewardedAd> rewardBasedVideo;
    AdsStatus rAdStatus = AdsStatus::NotLoaded;
    bool RewardVideo_High_Ecpm = true;
    std::shared_ptr<engine::RewardedInterstitialAd> rewardedInterstitialAd;
    bool rewardedInterstitialHighECPMLoaded = false;
    AdsStatus riAdStatus = AdsStatus::NotLoaded;
    Delegate_Reward NotifyReward;
    int a = 0;  // the next reward request's format: 0 rewarded ad, 1 rewarded interstitial
    std::shared_ptr<engine::AppOpenAd> appOpenAd;
    bool isShowingAd = false;

    // Banners (Part of every scene's requests; none fails towards the caller).
    void Show_BannerAd1();
    void Hide_BannerAd1();
    void Show_BannerAd2();
    void Hide_BannerAd2();
    void Show_BannerAd_Medium(engine::AdPosition ad_pos);
    void Hide_BannerAd_Medium();
    bool IsBanner_1Ready() const { return isSmallBannerLoadedFirst; }
    bool IsBanner_2Ready() const { return isSmallBannerLoadedSecond; }
    bool IsBanner_MReady() const { return isMediumBannerLoaded; }
    void Destroy_Banner1();
    void Destroy_Banner2();
    void DestroyMediumBanner();

    // Full-screen ads.
    void Show_Ad_Inter(LoadingComplete loadingComplete, bool fakeLoading);
    void ShowInterstitialAd();
    // An interstitial is being paced behind the overlay or is on screen: the
    // game's own screens wait for the player to be back.
    bool InterstitialPause() const;
    void Show_Ad_Reward(Delegate_Reward _delegate);
    bool IsRewardAdReady() const;

    // Start-up.
    void Admob_Init();
    void MediationAdapterConsent(const std::string& AdapterClassname);

    // Loaders.
    void Load_Banner1();
    void Load_Banner2();
    void Load_M_Banner();
    void LoadInterAd();
    void LoadRewarded_Ad();
    void LoadRewardedInterstitial();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void OnAppStateChanged(engine::AppState state);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Proof that the SDK's answers reach the handlers on the main thread:
    // answers that arrived on another thread, and handlers run off it.
    struct HandlerThreads {
        std::atomic<int> answersFromOtherThreads{0};
        std::atomic<int> handlersOffMainThread{0};
        std::atomic<int> handlersRun{0};
    };
    const HandlerThreads& handlerThreads() const { return *threads_; }

    static void reflect(engine::Reflector<AdsManager>& r);

  private:
    // Wraps a handler so that it runs on the main thread, whatever thread the
    // SDK answers on, and only while this manager lives.
    template <class... Args>
    std::function<void(Args...)> onMain(void (AdsManager::*handler)(Args...));

    void StartAds();
    static constexpr float kConsentRecheckSeconds = 0.5f;
    // Banners a scene asked for while the ads still waited for the consent
    // answer: they come up as soon as the ads start.
    bool banner1Wanted_ = false;
    bool banner2Wanted_ = false;
    std::optional<engine::AdPosition> mediumWanted_;
    void showWantedBanners();
    bool reachable() const;
    // Every full-screen loader first needs started ads and a reachable network.
    bool loadersMayRequest() const;
    // Work handed to the ads SDK's main-thread queue: it runs at the next frame.
    void nextFrame(std::function<void()> work);
    engine::AdsService* ads() const;

    // Banner handlers.
    void OnInitialized(const engine::InitializationStatus& status);
    void Banner1MediumLoaded();
    void Banner1MediumFailed(const engine::AdError& error);
    void Banner1LowLoaded();
    void Banner1LowFailed(const engine::AdError& error);
    void Banner2MediumLoaded();
    void Banner2MediumFailed(const engine::AdError& error);
    void Banner2LowLoaded();
    void Banner2LowFailed(const engine::AdError& error);
    void MediumMediumLoaded();
    void MediumMediumFailed(const engine::AdError& error);
    void MediumMediumOpened();
    void MediumMediumClosed();
    void MediumLowLoaded();
    void MediumLowFailed(const engine::AdError& error);
    void MediumLowOpened();
    void Show_Banner1();
    void Show_Banner2();
    void ShowMediumBanner(engine::AdPosition ad_pos);

    // Full-screen handlers.
    void InterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                            std::optional<engine::AdError> error);
    void InterstitialOpened();
    void InterstitialClosed();
    void InterAd_Show();
    void RewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                        std::optional<engine::AdError> error);
    void ShowRewardedAd(Delegate_Reward _delegate);
    void RewardedEarned(const engine::Reward& reward);
    void RewardedOpened();
    void RewardedClosed();
    void RewardedFailedToOpen(const engine::AdError& error);
    void RewardedInterstitialLoaded(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                    std::optional<engine::AdError> error);
    void ShowRewardedInterstitialAd(Delegate_Reward _delegate);
    void RewardedInterstitialEarned(const engine::Reward& reward);
    void RewardedInterstitialOpened();
    void RewardedInterstitialClosed();
    void RewardedInterstitialFailedToOpen(const engine::AdError& error);
    void AppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error);
    void AppOpenOpened();
    void AppOpenClosed();
    void AppOpenFailedToOpen(const engine::AdError& error);

    bool duplicate_ = false;
    bool interstitialOnScreen_ = false;
    int appStateSubscription_ = 0;
    std::shared_ptr<HandlerThreads> threads_ = std::make_shared<HandlerThreads>();
};

template <class... Args>
inline std::function<void(Args...)> AdsManager::onMain(void (AdsManager::*handler)(Args...)) {
    engine::Ref<AdsManager> self(this);
    engine::MainThreadQueue* queue = &engine::Engine::current().mainThread();
    std::shared_ptr<HandlerThreads> threads = threads_;
    return [self, queue, threads, handler](Args... args) {
        auto run = [self, queue, threads, handler, args...] {
            if (!queue->onMainThread()) ++threads->handlersOffMainThread;
            ++threads->handlersRun;
            if (AdsManager* m = self.get()) (m->*handler)(args...);
        };
        if (queue->onMainThread()) return run();
        ++threads->answersFromOtherThreads;
        queue->post(std::move(run));
    };
}

}  // namespace game

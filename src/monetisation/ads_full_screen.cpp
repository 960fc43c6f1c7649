// The ads manager's full-screen formats: the interstitial (shown behind the
// paced loading overlay), the rewarded ad and the rewarded interstitial that
// take turns paying rewards, and the app-open ad of every return to the game.
#include "monetisation/ad_events.h"
#include "monetisation/ads_manager.h"
#include "monetisation/firebase_events.h"
#include "monetisation/inter_ad_calling.h"
#include "monetisation/logging.h"

namespace game {

namespace {
// Tests the pointer first, so an empty field counts as no ad. The rewarded interstitial goes by
// its own loaded flag instead.
template <class Ad>
bool canShow(const std::shared_ptr<Ad>& ad) {
    return ad && ad->canShowAd();
}
}  // namespace

// A true answer includes a non-null ads service, which is why the loaders go on to use ads()
// without testing it.
bool AdsManager::loadersMayRequest() const {
    return isAdmobInitialized && reachable() && ads();
}

void AdsManager::nextFrame(std::function<void()> work) {
    // The work captures a bare this from its caller. The reference captured here tells whether the
    // manager still lives, so the work runs only after that test. Callers must have checked ads()
    // first, as it is used here directly.
    ads()->executeOnMainThread([self = engine::Ref<AdsManager>(this), work = std::move(work)] {
        if (self) work();
    });
}

// Interstitial.

void AdsManager::LoadInterAd() {
    if (!loadersMayRequest()) return;
    // Three cases need no request: an ad is ready, one is on its way, or the tier has been
    // switched off by a failed load.
    if (canShow(Interstitial_High_Ecpm) || iAdStatus == AdsStatus::Loading ||
        !Interstitial_HighEcpm)
        return;
    nextFrame([this] {
        iAdStatus = AdsStatus::Loading;
        Firebase_Events::LogSender(AdEvents::LoadInterstitial_High_Ecpm);
        ads()->loadInterstitial(ADMOB_ID.Intersitial, engine::AdRequest{},
                                onMain(&AdsManager::InterstitialLoaded));
    });
}

void AdsManager::InterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                    std::optional<engine::AdError> error) {
    // An answer without an ad counts as a failure even when no error comes with it; the log then
    // says "no ad".
    if (error || !ad) {
        Logging::Log("interstitial ad failed to load an ad with error : " +
                     (error ? error->toString() : std::string("no ad")));
        iAdStatus = AdsStatus::NoInventory;
        Firebase_Events::LogSender(AdEvents::Interstitial_NoInventory_High_Ecpm);
        // With this flag down LoadInterAd and InterAd_Show both return early.
        Interstitial_HighEcpm = false;
        return;
    }
    Logging::Log("Interstitial ad loaded with response : " + ad->responseInfo());
    Interstitial_High_Ecpm = ad;
    ad->onAdFullScreenContentOpened = onMain(&AdsManager::InterstitialOpened);
    ad->onAdFullScreenContentClosed = onMain(&AdsManager::InterstitialClosed);
    iAdStatus = AdsStatus::Loaded;
    Interstitial_HighEcpm = true;
}

void AdsManager::ShowInterstitialAd() {
    InterAd_Show();
}

void AdsManager::InterAd_Show() {
    if (!isAdmobInitialized || !Interstitial_HighEcpm || !canShow(Interstitial_High_Ecpm)) return;
    Firebase_Events::LogSender(AdEvents::Interstitial_WillDisplay_High_Ecpm);
    Interstitial_High_Ecpm->show();
}

void AdsManager::InterstitialOpened() {
    interstitialOnScreen_ = true;
    iAdStatus = AdsStatus::NotLoaded;
    if (Interstitial_HighEcpm)
        Firebase_Events::LogSender(AdEvents::Interstitial_Displayed_High_Ecpm);
}

void AdsManager::InterstitialClosed() {
    // Cleared ahead of the tier test below, so the pause seen by the game's screens ends in either
    // case.
    interstitialOnScreen_ = false;
    iAdStatus = AdsStatus::NotLoaded;
    if (!Interstitial_HighEcpm) return;
    if (Interstitial_High_Ecpm) Interstitial_High_Ecpm->destroy();
    Firebase_Events::LogSender(AdEvents::Interstitial_Closed_High_Ecpm);
    Interstitial_HighEcpm = true;
    // The next ad is requested three seconds after closing. The status was set to NotLoaded above,
    // so the Loading test in LoadInterAd does not hold the request back.
    Invoke([this] { LoadInterAd(); }, 3.0f);
}

bool AdsManager::InterstitialPause() const {
    // Pacing covers the wait before the ad, and the flag covers the ad itself. A missing overlay
    // counts as not pacing.
    return interstitialOnScreen_ || (Fake_load && Fake_load->pacing());
}

void AdsManager::Show_Ad_Inter(LoadingComplete loadingComplete, bool fakeLoading) {
    // A missing overlay, or one already pacing an ad, cannot take this
    // request: the caller goes on at once instead of waiting for nothing.
    InterAd_Calling* overlay = Fake_load.get();
    if (reachable() && canShow(Interstitial_High_Ecpm) && overlay && !overlay->pacing()) {
        // Both fields are filled before the overlay opens, so that it starts with this request's
        // settings. The callback moves to the overlay, and the return keeps it from being called
        // here as well.
        overlay->IsFakeLoading = fakeLoading;
        overlay->Notify = std::move(loadingComplete);
        overlay->OpenFake_Loading();
        return;
    }
    // Calling an empty std::function throws, so a caller that passes none is skipped.
    if (loadingComplete) loadingComplete();
}

// Rewarded ad.

void AdsManager::LoadRewarded_Ad() {
    if (!loadersMayRequest()) return;
    if (canShow(rewardBasedVideo) || rAdStatus == AdsStatus::Loading || !RewardVideo_High_Ecpm)
        return;
    nextFrame([this] {
        Firebase_Events::LogSender(AdEvents::LoadRewarded_Ad_High_Ecpm);
        rAdStatus = AdsStatus::Loading;
        ads()->loadRewarded(ADMOB_ID.Rewarded_Ad, engine::AdRequest{},
                            onMain(&AdsManager::RewardedLoaded));
    });
}

void AdsManager::RewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                std::optional<engine::AdError> error) {
    if (error || !ad) {
        Logging::Log("Rewarded ad failed to load an ad with error : " +
                     (error ? error->toString() : std::string("no ad")));
        // Status and flag change together. With the flag down LoadRewarded_Ad and ShowRewardedAd
        // both return early.
        if (RewardVideo_High_Ecpm) {
            rAdStatus = AdsStatus::NoInventory;
            RewardVideo_High_Ecpm = false;
        }
        return;
    }
    Logging::Log("Rewarded ad loaded with response : " + ad->responseInfo());
    rewardBasedVideo = ad;
    ad->onAdFullScreenContentOpened = onMain(&AdsManager::RewardedOpened);
    ad->onAdFullScreenContentClosed = onMain(&AdsManager::RewardedClosed);
    ad->onAdFullScreenContentFailed = onMain(&AdsManager::RewardedFailedToOpen);
    if (RewardVideo_High_Ecpm) rAdStatus = AdsStatus::Loaded;
}

void AdsManager::ShowRewardedAd(Delegate_Reward _delegate) {
    if (!RewardVideo_High_Ecpm) return;
    // One field serves both rewarded formats, so a new request replaces the callback of the one
    // before. It is stored before show, because the SDK's reward answer comes back through
    // RewardedEarned, which reads it.
    NotifyReward = std::move(_delegate);
    if (canShow(rewardBasedVideo)) rewardBasedVideo->show(onMain(&AdsManager::RewardedEarned));
}

// This format pays when the SDK reports the reward, not on closing; an ad closed without that
// report pays nothing.
void AdsManager::RewardedEarned(const engine::Reward&) {
    if (RewardVideo_High_Ecpm && NotifyReward) NotifyReward();
}

void AdsManager::RewardedOpened() {
    if (RewardVideo_High_Ecpm) rAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded ad full screen content opened.");
}

void AdsManager::RewardedClosed() {
    if (RewardVideo_High_Ecpm) {
        rAdStatus = AdsStatus::NotLoaded;
        // The used ad is dropped and the status reset before the reload, because LoadRewarded_Ad
        // returns early for an ad that can still show or a load marked as running.
        rewardBasedVideo.reset();
        LoadRewarded_Ad();
    }
    Logging::Log("Rewarded ad full screen content closed.");
}

void AdsManager::RewardedFailedToOpen(const engine::AdError& error) {
    if (RewardVideo_High_Ecpm) rAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded ad failed to open full screen content with error : " + error.toString());
}

// Rewarded interstitial.

void AdsManager::LoadRewardedInterstitial() {
    if (!loadersMayRequest()) return;
    // Readiness is pointer plus flag here. RewardedInterstitialClosed lowers the flag but keeps
    // the pointer, so the pointer alone would not tell.
    if ((rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded) ||
        riAdStatus == AdsStatus::Loading)
        return;
    nextFrame([this] {
        Firebase_Events::LogSender(AdEvents::LoadRewardedInterstitialAd_H_ECPM);
        riAdStatus = AdsStatus::Loading;
        ads()->loadRewardedInterstitial(ADMOB_ID.Interstitial_Rewarded_Ad, engine::AdRequest{},
                                        onMain(&AdsManager::RewardedInterstitialLoaded));
    });
}

void AdsManager::RewardedInterstitialLoaded(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                            std::optional<engine::AdError> error) {
    if (error || !ad) {
        Logging::Log("rewarded interstitial ad failed to load an ad with error : " +
                     (error ? error->toString() : std::string("no ad")));
        riAdStatus = AdsStatus::NoInventory;
        return;
    }
    Logging::Log("Rewarded interstitial ad loaded with response : " + ad->responseInfo());
    rewardedInterstitialAd = ad;
    ad->onAdFullScreenContentOpened = onMain(&AdsManager::RewardedInterstitialOpened);
    ad->onAdFullScreenContentClosed = onMain(&AdsManager::RewardedInterstitialClosed);
    ad->onAdFullScreenContentFailed = onMain(&AdsManager::RewardedInterstitialFailedToOpen);
    rewardedInterstitialHighECPMLoaded = true;
}

void AdsManager::ShowRewardedInterstitialAd(Delegate_Reward _delegate) {
    NotifyReward = std::move(_delegate);
    if (rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded)
        rewardedInterstitialAd->show(onMain(&AdsManager::RewardedInterstitialEarned));
}

// This format pays when it closes, not here.
void AdsManager::RewardedInterstitialEarned(const engine::Reward&) {}

void AdsManager::RewardedInterstitialOpened() {
    Firebase_Events::LogSender(AdEvents::RewardedInterstitialAdDisplayed_H_ECPM);
    riAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded interstitial ad full screen content opened.");
}

void AdsManager::RewardedInterstitialClosed() {
    // Lowered before LoadRewardedInterstitial runs, which would otherwise take the shown ad for a
    // ready one and request nothing.
    rewardedInterstitialHighECPMLoaded = false;
    riAdStatus = AdsStatus::NotLoaded;
    // The reward is paid on closing, before the next load is queued. The callback may be empty, so
    // it is tested first.
    if (NotifyReward) NotifyReward();
    LoadRewardedInterstitial();
    Logging::Log("Rewarded interstitial ad full screen content closed.");
}

void AdsManager::RewardedInterstitialFailedToOpen(const engine::AdError& error) {
    riAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded interstitial ad failed to open full screen content with error : " +
                 error.toString());
}

// Reward requests alternate between the two rewarded formats.

void AdsManager::Show_Ad_Reward(Delegate_Reward _delegate) {
    // With a at 0 the first request goes to the rewarded ad and sets a to 1; the second goes to
    // the rewarded interstitial and sets it back to 0. The turn passes even if the chosen format
    // had no ad to show.
    if (a == 0) {
        ShowRewardedAd(std::move(_delegate));
        a = 1;
    } else {
        ShowRewardedInterstitialAd(std::move(_delegate));
        a = 0;
    }
}

bool AdsManager::IsRewardAdReady() const {
    // True as soon as either format holds an ad; a plays no part in the answer.
    return canShow(rewardBasedVideo) ||
           (rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded);
}

// App-open ad.

void AdsManager::LoadAppOpenAd() {
    // A held ad blocks a further request, so the field has to be emptied before a reload;
    // AppOpenClosed and AppOpenFailedToOpen do that.
    if (!loadersMayRequest() || appOpenAd) return;
    ads()->loadAppOpen(ADMOB_ID.AppOpen_Ad, App_Orientation, engine::AdRequest{},
                       onMain(&AdsManager::AppOpenLoaded));
}

void AdsManager::AppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad,
                               std::optional<engine::AdError> error) {
    if (error || !ad) {
        Logging::Log("Failed to load the ad. (reason: " +
                     (error ? error->toString() : std::string("no ad")) + ")");
        return;
    }
    appOpenAd = ad;
}

void AdsManager::ShowAppOpenAd() {
    // The last test keeps a return to the foreground from presenting another ad while one is up.
    if (!isAdmobInitialized || !appOpenAd || isShowingAd) return;
    appOpenAd->onAdFullScreenContentOpened = onMain(&AdsManager::AppOpenOpened);
    appOpenAd->onAdFullScreenContentClosed = onMain(&AdsManager::AppOpenClosed);
    appOpenAd->onAdFullScreenContentFailed = onMain(&AdsManager::AppOpenFailedToOpen);
    appOpenAd->show();
}

void AdsManager::AppOpenOpened() {
    Logging::Log("Displayed app open ad");
    isShowingAd = true;
    Logging::Log("App open ad full screen content opened.");
}

void AdsManager::AppOpenClosed() {
    Logging::Log("Closed app open ad");
    appOpenAd.reset();
    isShowingAd = false;
    Invoke([this] { LoadAppOpenAd(); }, 2.0f);
}

void AdsManager::AppOpenFailedToOpen(const engine::AdError& error) {
    Logging::Log("Failed to present the ad (reason: " + error.message + ")");
    // An ad that could not be presented is given up too, so that the reload two seconds later
    // finds the field free. isShowingAd is left alone, as it is raised in AppOpenOpened and not by
    // the show call.
    appOpenAd.reset();
    Invoke([this] { LoadAppOpenAd(); }, 2.0f);
}

}  // namespace game

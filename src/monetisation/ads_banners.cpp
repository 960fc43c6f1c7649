// The three banner slots of the ads manager: small slot 1, small slot 2 and
// the medium-rectangle slot, each trying its medium tier first and its low
// tier once when the medium tier fails.
#include <utility>

#include "monetisation/ad_events.h"
#include "monetisation/ads_manager.h"
#include "monetisation/firebase_events.h"
#include "monetisation/logging.h"

namespace game {

namespace {
// Takes a null pointer as nothing to do, since a tier's view stays empty until its loader has
// created it. The show and hide methods can therefore name both tiers without asking which one was
// requested.
void hideIf(const std::shared_ptr<engine::BannerView>& view) {
    if (view) view->hide();
}
// Takes the pointer by reference so that the manager's own field ends up null; later hides and
// shows then skip that tier. A second call finds null and does nothing.
void destroyIf(std::shared_ptr<engine::BannerView>& view) {
    if (view) view->destroy();
    view.reset();
}
// Hides, shows and places a slot's view: the way every show brings it up.
void bringUp(const std::shared_ptr<engine::BannerView>& view, engine::AdPosition position) {
    view->hide();
    view->show();
    // Placed anew on every show, because the wanted position can differ from the one given at
    // creation: the medium views are created at BottomLeft and a scene may ask for another place.
    view->setPosition(position);
}
}  // namespace

// Small slot 1.

void AdsManager::Load_Banner1() {
    // Does nothing once the slot has loaded, without network or without the ads service. Otherwise
    // the two tier flags pick the request: they start as medium true, low false, and
    // Banner1MediumFailed swaps them and runs this method again, so the second pass takes the low
    // branch.
    if (isSmallBannerLoadedFirst || !reachable() || !ads()) return;
    if (FirstBanner_Medium_Ecpm) {
        SmallBanner_L_Medium_Ecpm =
            ads()->createBannerView(ADMOB_ID.Banner_1_ME, engine::AdSize::Banner, banner1);
        // Arms the fallback for this request. On the first request the count goes from 0 to 1, so
        // a failure runs the loader once; Banner1MediumLoaded takes it back to 0.
        First_Small_Banner_Low_Ecpm.add();
        // A copy of the pointer goes into the queued task, so the view stays alive even if
        // Destroy_Banner1 clears the field before the task runs.
        auto view = SmallBanner_L_Medium_Ecpm;
        ads()->executeOnMainThread([this, self = engine::Ref<AdsManager>(this), view] {
            // The manager may be gone by the time the queue gets here; onMain reads its members,
            // so this check has to come first.
            if (!self) return;
            view->onAdLoaded = onMain(&AdsManager::Banner1MediumLoaded);
            view->onAdLoadFailed = onMain(&AdsManager::Banner1MediumFailed);
        });
        Logging::Log("Loading banner ad.");
        view->loadAd(engine::AdRequest{});
    } else if (FirstBanner_Low_Ecpm) {
        SmallBanner_L_Low_ECPM =
            ads()->createBannerView(ADMOB_ID.Banner_1_LE, engine::AdSize::Banner, banner1);
        SmallBanner_L_Low_ECPM->onAdLoaded = onMain(&AdsManager::Banner1LowLoaded);
        SmallBanner_L_Low_ECPM->onAdLoadFailed = onMain(&AdsManager::Banner1LowFailed);
        Logging::Log("Loading banner ad.");
        SmallBanner_L_Low_ECPM->loadAd(engine::AdRequest{});
    }
}

void AdsManager::Banner1MediumLoaded() {
    if (!FirstBanner_Medium_Ecpm) return;
    smallBannerStatus = AdsStatus::Loaded;
    First_Small_Banner_Low_Ecpm.remove();
    isSmallBannerLoadedFirst = true;
}

void AdsManager::Banner1MediumFailed(const engine::AdError& error) {
    if (FirstBanner_Medium_Ecpm) {
        smallBannerStatus = AdsStatus::NoInventory;
        isSmallBannerLoadedFirst = false;
        // The flags must change before fire, because Load_Banner1 reads them to choose the tier.
        // With medium still true it would request the medium unit again and arm another listener.
        // After the swap a repeated medium failure skips this block and is just logged.
        FirstBanner_Medium_Ecpm = false;
        FirstBanner_Low_Ecpm = true;
        First_Small_Banner_Low_Ecpm.fire([this] { Load_Banner1(); });
    }
    Logging::Log("Banner view failed to load an ad with error : " + error.toString());
}

void AdsManager::Banner1LowLoaded() {
    if (!FirstBanner_Low_Ecpm) return;
    smallBannerStatus = AdsStatus::Loaded;
    isSmallBannerLoadedFirst = true;
}

// The low tier is the last one, so nothing is fired here. The slot stays empty until Load_Banner1
// is called again, which then goes straight to the low tier.
void AdsManager::Banner1LowFailed(const engine::AdError&) {
    smallBannerStatus = AdsStatus::NoInventory;
    isSmallBannerLoadedFirst = false;
}

// Small slot 2: as slot 1, with its own fields and a quieter log.

void AdsManager::Load_Banner2() {
    if (isSmallBannerLoadedSecond || !reachable() || !ads()) return;
    if (SecondBanner_Medium_Ecpm) {
        SmallBanner_R_Medium_Ecpm =
            ads()->createBannerView(ADMOB_ID.Banner_2_ME, engine::AdSize::Banner, banner2);
        Second_Small_banner_Low_Ecpm.add();
        SmallBanner_R_Medium_Ecpm->onAdLoaded = onMain(&AdsManager::Banner2MediumLoaded);
        SmallBanner_R_Medium_Ecpm->onAdLoadFailed = onMain(&AdsManager::Banner2MediumFailed);
        SmallBanner_R_Medium_Ecpm->loadAd(engine::AdRequest{});
    } else if (SecondBanner_Low_Ecpm) {
        SmallBanner_R_Low_ECPM =
            ads()->createBannerView(ADMOB_ID.Banner_2_LE, engine::AdSize::Banner, banner2);
        SmallBanner_R_Low_ECPM->onAdLoaded = onMain(&AdsManager::Banner2LowLoaded);
        SmallBanner_R_Low_ECPM->onAdLoadFailed = onMain(&AdsManager::Banner2LowFailed);
        SmallBanner_R_Low_ECPM->loadAd(engine::AdRequest{});
    }
}

void AdsManager::Banner2MediumLoaded() {
    if (!SecondBanner_Medium_Ecpm) return;
    small2ndBannerStatus = AdsStatus::Loaded;
    Second_Small_banner_Low_Ecpm.remove();
    isSmallBannerLoadedSecond = true;
}

void AdsManager::Banner2MediumFailed(const engine::AdError&) {
    // Drops a medium failure that arrives after the slot has moved to the low tier, so the
    // fallback is not fired a second time.
    if (!SecondBanner_Medium_Ecpm) return;
    small2ndBannerStatus = AdsStatus::NoInventory;
    isSmallBannerLoadedSecond = false;
    SecondBanner_Medium_Ecpm = false;
    SecondBanner_Low_Ecpm = true;
    Second_Small_banner_Low_Ecpm.fire([this] { Load_Banner2(); });
}

void AdsManager::Banner2LowLoaded() {
    if (!SecondBanner_Low_Ecpm) return;
    small2ndBannerStatus = AdsStatus::Loaded;
    isSmallBannerLoadedSecond = true;
}

void AdsManager::Banner2LowFailed(const engine::AdError&) {
    small2ndBannerStatus = AdsStatus::NoInventory;
    isSmallBannerLoadedSecond = false;
}

// The medium slot: loaded hidden, shown only on request.

void AdsManager::Load_M_Banner() {
    if (isMediumBannerLoaded || !reachable() || !ads()) return;
    std::shared_ptr<engine::BannerView> view;
    if (Big_Banner_ME) {
        MediumbannerLowEcpm.add();
        Firebase_Events::LogSender(AdEvents::MediumBanner_Load_MediumEcpm);
        MediumBannerMediumEcpm =
            ads()->createBannerView(ADMOB_ID.Big_Banner_ME, engine::AdSize::MediumRectangle,
                                    engine::AdPosition::BottomLeft);
        view = MediumBannerMediumEcpm;
        ads()->executeOnMainThread([this, self = engine::Ref<AdsManager>(this), view] {
            if (!self) return;
            view->onAdLoaded = onMain(&AdsManager::MediumMediumLoaded);
            view->onAdLoadFailed = onMain(&AdsManager::MediumMediumFailed);
            view->onAdFullScreenContentOpened = onMain(&AdsManager::MediumMediumOpened);
            view->onAdFullScreenContentClosed = onMain(&AdsManager::MediumMediumClosed);
        });
    } else if (Big_Banner_LE) {
        Firebase_Events::LogSender(AdEvents::MediumBanner_Load_LowEcpm);
        MediumBannerLowEcpm =
            ads()->createBannerView(ADMOB_ID.Big_Banner_LE, engine::AdSize::MediumRectangle,
                                    engine::AdPosition::BottomLeft);
        view = MediumBannerLowEcpm;
        view->onAdLoaded = onMain(&AdsManager::MediumLowLoaded);
        view->onAdLoadFailed = onMain(&AdsManager::MediumLowFailed);
        view->onAdFullScreenContentOpened = onMain(&AdsManager::MediumLowOpened);
    }
    if (!view) return;
    view->loadAd(engine::AdRequest{});
    // The slot must not appear by itself when its ad arrives, so the view is hidden right after
    // the request; ShowMediumBanner brings it up later.
    view->hide();
}

void AdsManager::MediumMediumLoaded() {
    if (!Big_Banner_ME) return;
    mediumBannerStatus = AdsStatus::Loaded;
    Firebase_Events::LogSender(AdEvents::MediumBanner_Loaded_MediumEcpm);
    MediumbannerLowEcpm.remove();
    isMediumBannerLoaded = true;
}

void AdsManager::MediumMediumFailed(const engine::AdError&) {
    if (!Big_Banner_ME) return;
    mediumBannerStatus = AdsStatus::NotLoaded;
    Firebase_Events::LogSender(AdEvents::MediumBanner_NoInventory_MediumEcpm);
    // These three are set ahead of fire: Load_M_Banner picks the tier from the first two and
    // returns early while isMediumBannerLoaded is true.
    Big_Banner_ME = false;
    Big_Banner_LE = true;
    isMediumBannerLoaded = false;
    MediumbannerLowEcpm.fire([this] { Load_M_Banner(); });
}

void AdsManager::MediumMediumOpened() {
    if (Big_Banner_ME) Firebase_Events::LogSender(AdEvents::MediumBanner_Displayed_MediumEcpm);
    Logging::Log("Banner view full screen content opened.");
}

void AdsManager::MediumMediumClosed() {
    Logging::Log("Banner view full screen content closed.");
}

void AdsManager::MediumLowLoaded() {
    if (!Big_Banner_LE) return;
    Firebase_Events::LogSender(AdEvents::MediumBanner_Loaded_LowEcpm);
    mediumBannerStatus = AdsStatus::Loaded;
    isMediumBannerLoaded = true;
}

void AdsManager::MediumLowFailed(const engine::AdError&) {
    if (!Big_Banner_LE) return;
    Firebase_Events::LogSender(AdEvents::MediumBanner_NoInventory_LowEcpm);
    mediumBannerStatus = AdsStatus::NotLoaded;
    isMediumBannerLoaded = false;
}

void AdsManager::MediumLowOpened() {
    if (Big_Banner_LE) Firebase_Events::LogSender(AdEvents::MediumBanner_Displayed_LowEcpm);
}

// Showing and hiding: never a request, never a failure towards the caller.

void AdsManager::Show_BannerAd1() {
    Show_Banner1();
}

void AdsManager::Show_Banner1() {
    // Both tiers go down first, so that the slot does not show two banners at once, whichever tier
    // is picked below.
    hideIf(SmallBanner_L_Medium_Ecpm);
    hideIf(SmallBanner_L_Low_ECPM);
    try {
        // Before the ads start this stores true and the method returns; showWantedBanners repeats
        // the request later. After the start it stores false, as the request is served now.
        banner1Wanted_ = !isAdmobInitialized;
        if (!isAdmobInitialized) return;
        // Refers to the field of the tier in use. It is null if that tier has not been requested
        // yet, for example without network when the ads started, and then the call shows nothing.
        auto& view = FirstBanner_Medium_Ecpm ? SmallBanner_L_Medium_Ecpm : SmallBanner_L_Low_ECPM;
        if (view) bringUp(view, banner1);
    } catch (const std::exception&) {
    }
}

void AdsManager::Show_BannerAd2() {
    Show_Banner2();
}

void AdsManager::Show_Banner2() {
    hideIf(SmallBanner_R_Medium_Ecpm);
    hideIf(SmallBanner_R_Low_ECPM);
    try {
        banner2Wanted_ = !isAdmobInitialized;
        if (!isAdmobInitialized) return;
        auto& view = SecondBanner_Medium_Ecpm ? SmallBanner_R_Medium_Ecpm : SmallBanner_R_Low_ECPM;
        if (view) bringUp(view, banner2);
    } catch (const std::exception&) {
    }
}

void AdsManager::Show_BannerAd_Medium(engine::AdPosition ad_pos) {
    ShowMediumBanner(ad_pos);
}

void AdsManager::ShowMediumBanner(engine::AdPosition ad_pos) {
    try {
        if (!isAdmobInitialized) {
            // Keeps the position as well as the wish. A later request before the start replaces
            // it, so the last position wins.
            mediumWanted_ = ad_pos;
            return;
        }
        // Flag and view must agree. Example: after a medium failure Big_Banner_ME is false and
        // Big_Banner_LE true, so the low view is used although the medium view still exists.
        if (Big_Banner_ME && MediumBannerMediumEcpm) {
            Firebase_Events::LogSender(AdEvents::MediumBanner_Show_MediumEcpm);
            bringUp(MediumBannerMediumEcpm, ad_pos);
        } else if (Big_Banner_LE && MediumBannerLowEcpm) {
            Firebase_Events::LogSender(AdEvents::MediumBanner_Show_LowEcpm);
            bringUp(MediumBannerLowEcpm, ad_pos);
        }
    } catch (const std::exception&) {
    }
}

void AdsManager::Hide_BannerAd1() {
    // Withdraws a request made before the ads started; otherwise showWantedBanners would bring up
    // a banner the scene has already hidden.
    banner1Wanted_ = false;
    hideIf(SmallBanner_L_Medium_Ecpm);
    hideIf(SmallBanner_L_Low_ECPM);
}

void AdsManager::Hide_BannerAd2() {
    banner2Wanted_ = false;
    hideIf(SmallBanner_R_Medium_Ecpm);
    hideIf(SmallBanner_R_Low_ECPM);
}

void AdsManager::Hide_BannerAd_Medium() {
    mediumWanted_.reset();
    hideIf(MediumBannerMediumEcpm);
    hideIf(MediumBannerLowEcpm);
}

void AdsManager::Destroy_Banner1() {
    destroyIf(SmallBanner_L_Medium_Ecpm);
    destroyIf(SmallBanner_L_Low_ECPM);
}

void AdsManager::Destroy_Banner2() {
    destroyIf(SmallBanner_R_Medium_Ecpm);
    destroyIf(SmallBanner_R_Low_ECPM);
}

void AdsManager::DestroyMediumBanner() {
    destroyIf(MediumBannerMediumEcpm);
    destroyIf(MediumBannerLowEcpm);
}

void AdsManager::showWantedBanners() {
    // The wish is cleared as it is read. This has to run with isAdmobInitialized true, or
    // Show_Banner1 would set the wish again and show nothing.
    if (std::exchange(banner1Wanted_, false)) Show_Banner1();
    if (std::exchange(banner2Wanted_, false)) Show_Banner2();
    // The old position is taken out and the field emptied in one step; the test before it
    // guarantees that there is a value to read.
    if (mediumWanted_) ShowMediumBanner(*std::exchange(mediumWanted_, std::nullopt));
}

}  // namespace game

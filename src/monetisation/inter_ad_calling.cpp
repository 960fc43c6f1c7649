/*
 * Runs a timed sequence around an interstitial: overlay on, time scale 0, two real seconds, time
 * scale 1, ad, then the next screen. OpenFake_Loading starts the coroutine ShowInt, which
 * schedules ShowNextScreen. Two flags record how far it got: froze_ covers the frozen wait,
 * pacing_ the whole run. OnDisable uses them to undo just what is still in effect.
 */
#include "monetisation/inter_ad_calling.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/data/reflection.h"

namespace game {

void InterAd_Calling::OpenFake_Loading() {
    pacing_ = true;
    if (Loading) Loading->setActive(true);
    StartCoroutine(ShowInt());
}

engine::Task InterAd_Calling::ShowInt() {
    engine::log().info("ShowInt");
    engine::Time::setTimeScale(0);
    froze_ = true;
    // Real seconds: game time stands still until the ad is up.
    co_await engine::WaitForSecondsRealtime(2);
    // Time is released before the ad is requested, and froze_ is cleared with it so that a later
    // OnDisable leaves the time scale alone.
    engine::Time::setTimeScale(1);
    froze_ = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    // ShowNextScreen follows 0.1 s after the ad call; during that gap froze_ is already false
    // while pacing_ is still true.
    Invoke([this] { ShowNextScreen(); }, 0.1f);
}

void InterAd_Calling::ShowNextScreen() {
    // Cleared before Notify runs, so a callback that reads pacing() sees the show as over.
    pacing_ = false;
    // The fake loading screen takes precedence: when IsFakeLoading is set, Notify is not called
    // even if it holds a function.
    if (IsFakeLoading)
        Fake_Load();
    else if (Notify)
        Notify();
    if (Loading) Loading->setActive(false);
}

void InterAd_Calling::Fake_Load() {
    if (FakeLoading) FakeLoading->setActive(true);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Show_BannerAd_Medium(engine::AdPosition::BottomLeft);
        ads->Hide_BannerAd1();
    }
}

// Switched off mid-show, the sequence stops with it: the game must not stay
// frozen behind an overlay that no longer runs.
void InterAd_Calling::OnDisable() {
    // Touches the time scale only if this sequence froze it, so a value set elsewhere is not
    // overwritten.
    if (froze_) engine::Time::setTimeScale(1);
    froze_ = false;
    if (pacing_ && Loading) Loading->setActive(false);
    pacing_ = false;
}

void InterAd_Calling::reflect(engine::Reflector<InterAd_Calling>& r) {
    r.field("Loading", &InterAd_Calling::Loading);
    r.field("FakeLoading", &InterAd_Calling::FakeLoading);
    r.field("LoadingBar", &InterAd_Calling::LoadingBar);
    r.operation("OpenFake_Loading", &InterAd_Calling::OpenFake_Loading);
    r.operation("ShowNextScreen", &InterAd_Calling::ShowNextScreen);
}

ATELIER_REGISTER(InterAd_Calling)

}  // namespace game

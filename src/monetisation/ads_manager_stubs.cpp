// Temporary bodies so the manager links while its banner and full-screen
// parts are written.
#include "monetisation/ads_manager.h"
#include "monetisation/inter_ad_calling.h"

namespace game {

void AdsManager::Show_BannerAd1() {}
void AdsManager::Hide_BannerAd1() {}
void AdsManager::Show_BannerAd2() {}
void AdsManager::Hide_BannerAd2() {}
void AdsManager::Show_BannerAd_Medium(engine::AdPosition) {}
void AdsManager::Hide_BannerAd_Medium() {}
void AdsManager::Destroy_Banner1() {}
void AdsManager::Destroy_Banner2() {}
void AdsManager::DestroyMediumBanner() {}
// Runs the continuation at once when one is set, because no ad stands between the request and what
// follows it. The caller therefore carries on inside this very call, before Show_Ad_Inter has
// returned. The second argument is ignored.
void AdsManager::Show_Ad_Inter(LoadingComplete loadingComplete, bool) {
    if (loadingComplete) loadingComplete();
}
void AdsManager::ShowInterstitialAd() {}
// The delegate is dropped without being called, which fits IsRewardAdReady below: no reward ad is
// on offer, so none can be earned.
void AdsManager::Show_Ad_Reward(Delegate_Reward) {}
// Constant false, so callers that ask first never expect a reward ad.
bool AdsManager::IsRewardAdReady() const { return false; }
void AdsManager::Load_Banner1() {}
void AdsManager::Load_Banner2() {}
void AdsManager::Load_M_Banner() {}
void AdsManager::LoadInterAd() {}
void AdsManager::LoadRewarded_Ad() {}
void AdsManager::LoadRewardedInterstitial() {}
void AdsManager::LoadAppOpenAd() {}
void AdsManager::ShowAppOpenAd() {}

void InterAd_Calling::OpenFake_Loading() {}
void InterAd_Calling::ShowNextScreen() {}
void InterAd_Calling::reflect(engine::Reflector<InterAd_Calling>& r) {
    r.field("Loading", &InterAd_Calling::Loading);
    r.field("FakeLoading", &InterAd_Calling::FakeLoading);
}
ATELIER_REGISTER(InterAd_Calling)

}  // namespace game

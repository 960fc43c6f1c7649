/*
 * Supplies a set of ad unit ids, either filled from the ads service's test ids or bound by name to
 * designer data through reflection.
 */
#include "monetisation/ad_ids.h"

#include "platform/data/reflection.h"
#include "platform/services/ads_service.h"

namespace game {

// The three fallback ids are not set here and keep the defaults of a fresh AD_IDs.
AD_IDs AD_IDs::testIds() {
    const auto& test = engine::AdsService::testIds();
    AD_IDs ids;
    ids.AdmobAppID = test.app;
    ids.Intersitial = test.interstitial;
    ids.Rewarded_Ad = test.rewarded;
    ids.Interstitial_Rewarded_Ad = test.rewardedInterstitial;
    ids.AppOpen_Ad = test.appOpen;
    // The service has one test banner id, so all six banner slots get it and cannot be told apart
    // by id.
    for (std::string* banner : {&ids.Banner_1_ME, &ids.Banner_1_LE, &ids.Banner_2_ME,
                                &ids.Banner_2_LE, &ids.Big_Banner_ME, &ids.Big_Banner_LE})
        *banner = test.banner;
    return ids;
}

// The strings must keep their spelling, "Intersitial" included, for existing data to match.
void AD_IDs::reflect(engine::Reflector<AD_IDs>& r) {
    r.field("AdmobAppID", &AD_IDs::AdmobAppID);
    r.field("Intersitial", &AD_IDs::Intersitial);
    r.field("Rewarded_Ad", &AD_IDs::Rewarded_Ad);
    r.field("Interstitial_Rewarded_Ad", &AD_IDs::Interstitial_Rewarded_Ad);
    r.field("AppOpen_Ad", &AD_IDs::AppOpen_Ad);
    r.field("Banner_1_ME", &AD_IDs::Banner_1_ME);
    r.field("Banner_1_LE", &AD_IDs::Banner_1_LE);
    r.field("Banner_2_ME", &AD_IDs::Banner_2_ME);
    r.field("Banner_2_LE", &AD_IDs::Banner_2_LE);
    r.field("Big_Banner_ME", &AD_IDs::Big_Banner_ME);
    r.field("Big_Banner_LE", &AD_IDs::Big_Banner_LE);
    r.field("FallbackId", &AD_IDs::FallbackId);
    r.field("Fallback_Interstitial_ID", &AD_IDs::Fallback_Interstitial_ID);
    r.field("Fallback_Rewarded_Ad", &AD_IDs::Fallback_Rewarded_Ad);
}

}  // namespace game

/*
 * Translates ad steps into the event names used for analytics. It is a pure lookup with no state,
 * and the names are string literals, so a returned view stays valid for the whole run. A step
 * without a name gives an empty optional, which callers must test before sending.
 */
#include "monetisation/ad_events.h"

namespace game {

// Of the 43 steps, 31 have a name. The middle part of a name tells the ad kind: iAd for
// interstitials, rAd for rewarded, riAd for rewarded interstitials, AB for small banners and MB
// for medium ones. The ending H, M or L follows the High, Medium or Low of the enumerator.
std::optional<std::string_view> analyticsEventName(AdEvents e) {
    switch (e) {
        case AdEvents::Initializing:
            return "AdmobInitializing";
        case AdEvents::Initialized:
            return "AdmobInitialized";
        case AdEvents::LoadInterstitial_High_Ecpm:
            return "Admob_iAd_LoadRequest_H_Ecpm";
        case AdEvents::ShowInterstitial_High_Ecpm:
            return "Admob_iAd_ShowCall_H_Ecpm";
        case AdEvents::Interstitial_WillDisplay_High_Ecpm:
            return "Admob_iAd_WillDisplay_H_Ecpm";
        case AdEvents::Interstitial_Displayed_High_Ecpm:
            return "Admob_iAd_Displayed_H_Ecpm";
        // The analytics name is spelt this way in the reports already in use.
        case AdEvents::Interstitial_NoInventory_High_Ecpm:
            return "Admob_iAd_NoInventery_H_Ecpm";
        case AdEvents::Interstitial_Closed_High_Ecpm:
            return "Admob_iAd_Closed_H_Ecpm";
        // Only the load request of a rewarded ad is named; its show, display, close and reward
        // steps fall to the default.
        case AdEvents::LoadRewarded_Ad_High_Ecpm:
            return "Admob_rAd_LoadRequest_H_Ecpm";
        // Rewarded interstitials are named for the load request and the display only.
        case AdEvents::LoadRewardedInterstitialAd_H_ECPM:
            return "Admob_riAd_LoadRequest_H_Ecpm";
        case AdEvents::RewardedInterstitialAdDisplayed_H_ECPM:
            return "Admob_riAd_Displayed_H_Ecpm";
        // All ten steps of each banner size have a name.
        case AdEvents::SmallBanner_Load_MediumEcpm:
            return "Admob_AB_LoadRequest_M_Ecpm";
        case AdEvents::SmallBanner_Load_LowEcpm:
            return "Admob_AB_LoadRequest_L_Ecpm";
        case AdEvents::SmallBanner_Show_MediumEcpm:
            return "Admob_AB_ShowCall_M_Ecpm";
        case AdEvents::SmallBanner_Show_LowEcpm:
            return "Admob_AB_ShowCall_L_Ecpm";
        case AdEvents::SmallBannner_Loaded_MediumEcpm:
            return "Admob_AB_Loaded_M_Ecpm";
        case AdEvents::SmallBanner_Loaded_LowEcpm:
            return "Admob_AB_Loaded_L_Ecpm";
        case AdEvents::SmallBanner_Displayed_MediumEcpm:
            return "Admob_AB_Displayed_M_Ecpm";
        case AdEvents::SmallBanner_Displayed_LowEcpm:
            return "Admob_AB_Displayed_L_Ecpm";
        case AdEvents::SmallBanner_NoInventory_MediumEcpm:
            return "Admob_AB_NoInventory_M_Ecpm";
        case AdEvents::SmallBanner_NoInventory_LowEcpm:
            return "Admob_AB_NoInventory_L_Ecpm";
        case AdEvents::MediumBanner_Load_MediumEcpm:
            return "Admob_MB_LoadRequest_M_Ecpm";
        case AdEvents::MediumBanner_Load_LowEcpm:
            return "Admob_MB_LoadRequest_L_Ecpm";
        case AdEvents::MediumBanner_Show_MediumEcpm:
            return "Admob_MB_ShowCall_M_Ecpm";
        case AdEvents::MediumBanner_Show_LowEcpm:
            return "Admob_MB_ShowCall_L_Ecpm";
        case AdEvents::MediumBanner_Loaded_MediumEcpm:
            return "Admob_MB_Loaded_M_Ecpm";
        case AdEvents::MediumBanner_Loaded_LowEcpm:
            return "Admob_MB_Loaded_L_Ecpm";
        case AdEvents::MediumBanner_Displayed_MediumEcpm:
            return "Admob_MB_Displayed_M_Ecpm";
        case AdEvents::MediumBanner_Displayed_LowEcpm:
            return "Admob_MB_Displayed_L_Ecpm";
        case AdEvents::MediumBanner_NoInventory_MediumEcpm:
            return "Admob_MB_NoInventory_M_Ecpm";
        case AdEvents::MediumBanner_NoInventory_LowEcpm:
            return "Admob_MB_NoInventory_L_Ecpm";
        // Interstitial_Loaded_High_Ecpm also ends here, unlike the other interstitial steps.
        // Because of this default, compilers usually do not warn when a new enumerator has no
        // case, so a name has to be added by hand.
        default:
            return std::nullopt;
    }
}

}  // namespace game

/*
 * Defines the numbered steps an ad goes through and the lookup that gives some of them an
 * analytics name. The values run from 0 to 42 without gaps, so a step can serve as an array index
 * below kAdEventCount.
 */
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The ad life-cycle steps; the named ones reach the analytics service.
enum class AdEvents {
    Initializing = 0,
    Initialized = 1,
    LoadInterstitial_High_Ecpm = 2,
    ShowInterstitial_High_Ecpm = 3,
    Interstitial_WillDisplay_High_Ecpm = 4,
    Interstitial_Displayed_High_Ecpm = 5,
    Interstitial_NoInventory_High_Ecpm = 6,
    Interstitial_Closed_High_Ecpm = 7,
    Interstitial_Loaded_High_Ecpm = 8,
    LoadRewarded_Ad_High_Ecpm = 9,
    ShowRewarded_Ad_High_Ecpm = 10,
    Rewarded_Ad_WillDisplay_High_Ecpm = 11,
    Rewarded_Ad_Displayed_High_Ecpm = 12,
    Rewarded_Ad_NoInventory_High_Ecpm = 13,
    Rewarded_Ad_Closed_High_Ecpm = 14,
    Rewarded_Ad_Loaded_High_Ecpm = 15,
    RewardedAdReward_H_ECPM = 16,
    LoadRewardedInterstitialAd_H_ECPM = 17,
    ShowRewardedInterstitialAd_H_ECPM = 18,
    RewardedInterstitialNoInventory_H_ECPM = 19,
    RewardedInterstitialAdDisplayed_H_ECPM = 20,
    RewardedInterstitialAdClosed_H_ECPM = 21,
    RewardedInterstitialAdReward_H_ECPM = 22,
    // Banner steps come in pairs, medium first and low one higher. The medium banner repeats the
    // small banner's order ten higher: loading is 23 and 24 here, 33 and 34 there.
    SmallBanner_Load_MediumEcpm = 23,
    SmallBanner_Load_LowEcpm = 24,
    SmallBanner_Show_MediumEcpm = 25,
    SmallBanner_Show_LowEcpm = 26,
    SmallBannner_Loaded_MediumEcpm = 27,
    SmallBanner_Loaded_LowEcpm = 28,
    SmallBanner_Displayed_MediumEcpm = 29,
    SmallBanner_Displayed_LowEcpm = 30,
    SmallBanner_NoInventory_MediumEcpm = 31,
    SmallBanner_NoInventory_LowEcpm = 32,
    MediumBanner_Load_MediumEcpm = 33,
    MediumBanner_Load_LowEcpm = 34,
    MediumBanner_Show_MediumEcpm = 35,
    MediumBanner_Show_LowEcpm = 36,
    MediumBanner_Loaded_MediumEcpm = 37,
    MediumBanner_Loaded_LowEcpm = 38,
    MediumBanner_Displayed_MediumEcpm = 39,
    MediumBanner_Displayed_LowEcpm = 40,
    MediumBanner_NoInventory_MediumEcpm = 41,
    MediumBanner_NoInventory_LowEcpm = 42,
};

// Must stay one more than the last enumerator, now 42; nothing ties the two together, so a new
// step means changing this by hand.
inline constexpr int kAdEventCount = 43;

// The analytics event name of a step; none for the steps that are never sent.
std::optional<std::string_view> analyticsEventName(AdEvents e);

}  // namespace game

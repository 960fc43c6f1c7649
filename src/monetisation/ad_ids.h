#pragma once

#include <string>

#include "platform/data/reflection_fwd.h"

namespace game {

// The ad-unit identifiers of every ad slot and tier.
struct AD_IDs {
    std::string AdmobAppID;
    std::string Intersitial;
    std::string Rewarded_Ad;
    std::string Interstitial_Rewarded_Ad;
    std::string AppOpen_Ad;
    std::string Banner_1_ME;
    std::string Banner_1_LE;
    std::string Banner_2_ME;
    std::string Banner_2_LE;
    std::string Big_Banner_ME;
    std::string Big_Banner_LE;
    // A second ad source the game does not use.
    std::string FallbackId;
    std::string Fallback_Interstitial_ID;
    std::string Fallback_Rewarded_Ad;

    // The ads SDK's published test identifiers, for test mode: one banner
    // unit for all six banner fields, no fallback identifiers.
    static AD_IDs testIds();

    static void reflect(engine::Reflector<AD_IDs>& r);
};

}  // namespace game

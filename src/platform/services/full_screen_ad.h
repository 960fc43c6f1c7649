#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.h"

namespace engine {

class AdsService;

// A loaded full-screen ad. It can be shown once; it then covers the screen
// with its format's name, a countdown and a close button.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    enum class Format { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
    static std::string_view formatName(Format f);

    FullScreenAd(std::weak_ptr<AdsService> service, Format format, std::string unitId,
                 std::string responseId);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Format format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Loaded, not yet shown and not destroyed.
    bool canShowAd() const { return !shown_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    void destroy() { destroyed_ = true; }
    // The response information as text (adapter, response id, format).
    std::string responseInfo() const;

    // Events, bound by the game; the SDK calls them on its delivery thread.
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;

  protected:
    // Shows the ad; `onReward` runs when the player watched it to the end.
    void showAd(std::function<void(const Reward&)> onReward);

  private:
    friend class AdsService;
    std::weak_ptr<AdsService> service_;
    Format format_;
    std::string unitId_;
    std::string responseId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show() { showAd(nullptr); }
};

class RewardedAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show(std::function<void(const Reward&)> onReward) { showAd(std::move(onReward)); }
};

class RewardedInterstitialAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show(std::function<void(const Reward&)> onReward) { showAd(std::move(onReward)); }
};

class AppOpenAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show() { showAd(nullptr); }
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.h"

namespace engine {

class AdsService;

// A banner slot on screen: created for one unit, size and position; drawn
// as an ad strip (or a medium rectangle) while it holds an ad and is shown.
// A new view is shown; hide() keeps it loaded but off screen.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    BannerView(std::weak_ptr<AdsService> service, int id, std::string unitId, AdSize size,
               AdPosition position);

    void loadAd(const AdRequest& request);
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    void setPosition(AdPosition p) { position_ = p; }
    void destroy();
    // The player tapped the ad: it opens its full-screen landing page.
    void click();

    int id() const { return id_; }
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool hasAd() const { return hasAd_; }
    bool visibleFlag() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    // What the player sees: shown, holding an ad, not destroyed.
    bool onScreen() const { return visible_ && hasAd_ && !destroyed_; }
    int loadsRequested() const { return loads_; }

    // Events, bound by the game; the SDK calls them on its delivery thread.
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdLoadFailed;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;

  private:
    friend class AdsService;
    std::weak_ptr<AdsService> service_;
    int id_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
    bool hasAd_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
};

}  // namespace engine

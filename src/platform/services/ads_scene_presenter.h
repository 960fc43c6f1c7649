#pragma once

#include <map>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/services/ads_service.h"

namespace engine {

class Engine;
class GameObject;
class Text;

// Draws the ads SDK's output as scene objects among the survivors of scene
// changes, on a canvas above the game: each banner as a strip (or a medium
// rectangle) at its position, and the full-screen ad as a card with its
// format's name, a countdown and a close button; each drawn as a house ad.
class AdsScenePresenter : public AdsPresenter {
  public:
    static constexpr int kSortingOrder = 1000;

    ~AdsScenePresenter() override;
    void present(AdsService& ads) override;

    // The objects drawn now (tests and scripts look them up by these names).
    GameObject* root() const { return root_.get(); }
    GameObject* bannerObject(int viewId) const;
    GameObject* card() const { return card_.get(); }

  private:
    GameObject& ensureRoot();
    void presentBanners(AdsService& ads);
    void presentCard(AdsService& ads);
    GameObject& makeBanner(const BannerView& view);
    void buildCard(AdsService& ads, int serial);
    void listenForBack(AdsService& ads);
    static void retire(GameObject& object);

    Ref<GameObject> root_;
    struct ShownBanner {
        Ref<GameObject> object;
        AdPosition builtAt = AdPosition::Bottom;
    };
    std::map<int, ShownBanner> banners_;
    Ref<GameObject> card_;
    Ref<Text> cardTitle_;
    Ref<Text> cardCountdown_;
    int cardSerial_ = 0;
    Engine* engine_ = nullptr;  // where the back handler is registered
    int backHandler_ = 0;
};

}  // namespace engine

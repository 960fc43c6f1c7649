#include "platform/services/ads_scene_presenter.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/services/house_ads.h"
#include "platform/services/overlay_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// Canvas pixels per SDK point: the 1080-pixel canvas stands for a phone 360
// points wide.
constexpr float kPixelsPerPoint = 3.0f;

glm::vec2 sizeOf(AdSize s) {
    return s == AdSize::Banner ? glm::vec2(320, 50) * kPixelsPerPoint
                               : glm::vec2(300, 250) * kPixelsPerPoint;
}

// Where the position puts the view: the anchor (and pivot) in the canvas.
glm::vec2 anchorOf(AdPosition p) {
    switch (p) {
        case AdPosition::Top:
            return {0.5f, 1.0f};
        case AdPosition::Bottom:
            return {0.5f, 0.0f};
        case AdPosition::TopLeft:
            return {0.0f, 1.0f};
        case AdPosition::TopRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 0.0f};
        case AdPosition::BottomRight:
            return {1.0f, 0.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.0f};
}

const glm::vec4 kUntinted{1.0f};

Image& addPicture(GameObject& o, const std::string& sprite) {
    Image& image = overlay::addImage(o, kUntinted);
    image.sprite = Assets::instance().sprite(sprite);
    return image;
}

void place(GameObject& o, const BannerView& view) {
    const glm::vec2 anchor = anchorOf(view.position());
    Transform& t = o.transform();
    t.setAnchors(anchor, anchor);
    t.setPivot(anchor);
    t.setSizeDelta(sizeOf(view.size()));
    t.setAnchoredPosition({0, 0});
}

}  // namespace

AdsScenePresenter::~AdsScenePresenter() {
    if (backHandler_ && Engine::exists() && &Engine::current() == engine_)
        engine_->app().removeBackHandler(backHandler_);
    if (root_) GameObject::destroy(root_.get());
}

// The back key does what the card's close button does; with no card up it
// is left to the game.
void AdsScenePresenter::listenForBack(AdsService& ads) {
    if (backHandler_ || !Engine::exists()) return;
    engine_ = &Engine::current();
    std::weak_ptr<AdsService> weak = ads.weak_from_this();
    backHandler_ = engine_->app().addBackHandler(std::numeric_limits<int>::max(), [weak] {
        auto service = weak.lock();
        auto showing = service ? service->showing() : std::nullopt;
        if (!showing) return false;
        service->closeFullScreen();
        return true;
    });
}

GameObject& AdsScenePresenter::ensureRoot() {
    if (!root_) root_ = &overlay::makeCanvas("AdsSdk", kSortingOrder);
    return *root_;
}

GameObject* AdsScenePresenter::bannerObject(int viewId) const {
    auto it = banners_.find(viewId);
    return it == banners_.end() ? nullptr : it->second.object.get();
}

void AdsScenePresenter::present(AdsService& ads) {
    listenForBack(ads);
    presentBanners(ads);
    presentCard(ads);
}

GameObject& AdsScenePresenter::makeBanner(const BannerView& view) {
    GameObject& strip =
        overlay::makeRect(ensureRoot(), "Banner" + std::to_string(view.id()), {0.5f, 0.0f},
                          {0.5f, 0.0f}, {0.5f, 0.0f}, sizeOf(view.size()));
    place(strip, view);  // before the creative, which is laid out in the placed box
    house_ads::drawBanner(strip, view.size(), house_ads::creativeFor(view.id()));
    std::weak_ptr<const BannerView> weak = view.weak_from_this();
    overlay::addButton(strip, [weak] {
        if (auto v = std::const_pointer_cast<BannerView>(weak.lock())) v->click();
    });
    // A full-screen ad stays above every banner, as it does on a phone.
    if (card_) card_->transform().setSiblingIndex(ensureRoot().transform().childCount() - 1);
    return strip;
}

// A strip's creative is laid out for the corner it was built in, so a banner
// that comes up somewhere else is drawn afresh there.
void AdsScenePresenter::presentBanners(AdsService& ads) {
    std::map<int, ShownBanner> live;
    for (auto& view : ads.bannerViews()) {
        auto it = banners_.find(view->id());
        ShownBanner shown = it == banners_.end() ? ShownBanner{} : it->second;
        if (shown.object && view->onScreen() && shown.builtAt != view->position()) {
            retire(*shown.object);
            shown = {};
        }
        if (!shown.object && view->onScreen()) shown = {&makeBanner(*view), view->position()};
        if (!shown.object) continue;
        place(*shown.object, *view);
        if (shown.object->activeSelf() != view->onScreen())
            shown.object->setActive(view->onScreen());
        live[view->id()] = shown;
    }
    for (auto& [id, shown] : banners_)
        if (!live.count(id) && shown.object) GameObject::destroy(shown.object.get());
    banners_ = std::move(live);
}

// Gone at the end of the frame; out of sight and out of the way at once.
void AdsScenePresenter::retire(GameObject& object) {
    object.setActive(false);
    object.setName(object.name() + "Done");
    GameObject::destroy(&object);
}

void AdsScenePresenter::buildCard(AdsService& ads, int serial) {
    if (card_) retire(*card_);
    GameObject& card = overlay::makeFill(ensureRoot(), "FullScreenAd");
    // The card takes every touch, as a real full-screen ad does.
    const house_ads::Card parts = house_ads::drawCard(card, house_ads::creativeFor(serial));
    cardTitle_ = parts.format;
    cardCountdown_ = parts.countdown;
    GameObject& close =
        overlay::makeRect(card, "Close", {1, 1}, {1, 1}, {1, 1}, {140, 140}, {-40, -40});
    addPicture(close, "ads/close_button.svg");
    std::weak_ptr<AdsService> weak = ads.weak_from_this();
    overlay::addButton(close, [weak] {
        if (auto s = weak.lock()) s->closeFullScreen();
    });
    card_ = &card;
    cardSerial_ = serial;
}

void AdsScenePresenter::presentCard(AdsService& ads) {
    auto showing = ads.showing();
    if (!showing) {
        if (card_ && card_->activeSelf()) card_->setActive(false);
        return;
    }
    // Each ad shown is a new creative, drawn above everything before it.
    if (!card_ || showing->serial != cardSerial_) buildCard(ads, showing->serial);
    if (!card_->activeSelf()) card_->setActive(true);
    if (cardTitle_) cardTitle_->text = showing->title;
    if (cardCountdown_)
        cardCountdown_->text =
            showing->watched ? std::string("Tap X to close")
                             : std::to_string(static_cast<int>(std::ceil(showing->remaining)));
}

}  // namespace engine

#include "platform/services/services.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/ads_scene_presenter.h"
#include "platform/services/consent_scene_presenter.h"

namespace engine {

namespace {
// Every live Services, oldest first: the newest is current. Services may be
// destroyed in any order (test fixtures often do), so this is a list rather
// than a chain of "previous" pointers that could dangle.
std::vector<Services*>& live() {
    static std::vector<Services*> list;
    return list;
}
}  // namespace

Services::Services(Engine& engine)
    : engine_(engine),
      ads_(std::make_shared<AdsService>(engine, worker_)),
      consent_(engine),
      analytics_(engine, worker_),
      self_(std::make_shared<Services*>(this)) {
    live().push_back(this);
    ads_->setPresenter(std::make_unique<AdsScenePresenter>());
    consent_.setPresenter(std::make_unique<ConsentScenePresenter>());
    frameHook_ = engine_.addFrameHook([this] { update(); });
    // The engine keeps its observers for its whole life; this one goes quiet
    // once the services are gone.
    std::weak_ptr<Services*> weak = self_;
    engine_.app().onFocusChanged([weak](bool foreground) {
        if (auto self = weak.lock())
            (*self)->ads_->appStateChanged(foreground ? AppState::Foreground
                                                      : AppState::Background);
    });
}

Services::~Services() {
    engine_.removeFrameHook(frameHook_);
    self_.reset();
    std::erase(live(), this);
}

bool Services::configure(const ServicesSettings& settings, std::string& error) {
    auto adsProfile = AdsProfile::resolve(settings.ads, error);
    if (!adsProfile) return false;
    auto consentProfile = consentProfileNamed(settings.consent);
    if (!consentProfile) {
        error = "--consent: unknown profile \"" + settings.consent +
                "\" (required, not-required, error-update, error-form, denied)";
        return false;
    }
    settings_ = settings;
    const bool files = !settings.dataDir.empty();
    ads_->configure(std::move(*adsProfile), settings.interactive);
    consent_.configure(*consentProfile, files ? settings.dataDir / "consent.json" : "",
                       settings.interactive);
    analytics_.configure(files ? settings.dataDir / "analytics.jsonl" : "",
                         settings.analyticsCheck);
    engine_.network().setReachable(!settings.offline);
    return true;
}

Services& Services::current() {
    if (live().empty()) throw std::logic_error("no services are running");
    return *live().back();
}

bool Services::exists() {
    return !live().empty();
}

void Services::update() {
    ads_->update();
    consent_.update();
    analytics_.update();
}

}  // namespace engine

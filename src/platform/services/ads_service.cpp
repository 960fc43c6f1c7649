/*
 * Plays an ads SDK locally: loads wait on timers_, one full-screen show at a time runs as
 * session_, and answers to the game collect in outbox_. Public calls queue a step with later() or
 * an answer with deliver(); update() then runs due steps, advances the session, hands the outbox
 * to the worker or the main-thread queue, and lets the presenter draw. Banner views and ads hold a
 * weak link to the service and forward load, show and click to it. Those links come from
 * weak_from_this(), so the service must itself be owned by a shared_ptr.
 */
#include "platform/services/ads_service.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/services/service_worker.h"

namespace engine {

namespace {
constexpr double kLandingPageSeconds = 3.0;
}

const AdsService::TestIds& AdsService::testIds() {
    static const TestIds ids;
    return ids;
}

AdsService::AdsService(Engine& engine, ServiceWorker& worker) : engine_(engine), worker_(worker) {}

void AdsService::configure(AdsProfile profile, bool playerCloses) {
    profile_ = std::move(profile);
    playerCloses_ = playerCloses;
}

double AdsService::now() const {
    return engine_.clock().unscaledTime();
}

void AdsService::later(double seconds, std::function<void()> step) {
    timers_.after(now(), seconds, std::move(step));
}

void AdsService::deliver(std::function<void()> answer) {
    outbox_.push_back(std::move(answer));
}

void AdsService::executeOnMainThread(std::function<void()> fn) {
    engine_.mainThread().post(std::move(fn));
}

void AdsService::update() {
    timers_.runDue(now());
    advanceSession();
    // Taking the whole batch first means an answer queued while these run waits in outbox_ for the
    // next update. clear() gives the moved-from vector a known empty state.
    auto answers = std::move(outbox_);
    outbox_.clear();
    if (mainThreadDelivery_) {
        for (auto& a : answers) engine_.mainThread().post(std::move(a));
    } else {
        worker_.runBatch(std::move(answers));
    }
    if (presenter_) presenter_->present(*this);
}

void AdsService::initialize(std::function<void(const InitializationStatus&)> done) {
    later(profile_.initSeconds(), [this, done = std::move(done)] {
        deliver([done, report = profile_.adapters()] {
            if (done) done(report);
        });
    });
}

int AdsService::subscribeAppState(std::function<void(AppState)> fn) {
    appStateListeners_.emplace_back(++nextId_, std::move(fn));
    return nextId_;
}

void AdsService::unsubscribeAppState(int id) {
    std::erase_if(appStateListeners_, [id](auto& l) { return l.first == id; });
}

void AdsService::appStateChanged(AppState state) {
    // Each answer copies the listener's function, so one queued here is still delivered if its
    // listener unsubscribes before the update.
    for (auto& listener : appStateListeners_)
        deliver([fn = listener.second, state] {
            if (fn) fn(state);
        });
}

// Runs when the load's delay is over, so a network lost during the wait fails even a unit set to
// Fill.
std::optional<AdError> AdsService::loadOutcome(const AdUnitBehaviour& b) const {
    if (!engine_.network().reachable()) return ad_errors::network();
    switch (b.load) {
        case AdUnitBehaviour::Load::Fill:
            return std::nullopt;
        case AdUnitBehaviour::Load::NoFill:
            return ad_errors::noFill();
        case AdUnitBehaviour::Load::Error:
            return ad_errors::internal();
    }
    return ad_errors::internal();
}

// Banners.

std::shared_ptr<BannerView> AdsService::createBannerView(std::string unitId, AdSize size,
                                                         AdPosition position) {
    auto view = std::make_shared<BannerView>(weak_from_this(), ++nextId_, std::move(unitId), size,
                                             position);
    // The game owns the view; the service keeps a weak_ptr and drops dead entries here, so the
    // list does not grow with each discarded view.
    std::erase_if(banners_, [](auto& w) { return w.expired(); });
    banners_.push_back(view);
    return view;
}

std::vector<std::shared_ptr<BannerView>> AdsService::bannerViews() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (auto& w : banners_)
        if (auto v = w.lock(); v && !v->destroyed()) out.push_back(v);
    return out;
}

void AdsService::requestBanner(const std::shared_ptr<BannerView>& view) {
    requests_.push_back(view->unitId());
    // Copied, so a configure() during the wait cannot change how this load ends.
    const AdUnitBehaviour b = profile_.behaviourFor(view->unitId());
    std::weak_ptr<BannerView> weak = view;
    later(b.loadSeconds, [this, weak, b] {
        auto v = weak.lock();
        if (!v || v->destroyed()) return;
        // A failed load leaves hasAd_ alone: a view that already held an ad keeps it after a
        // failed reload.
        if (auto error = loadOutcome(b)) {
            deliver([v, e = *error] {
                if (!v->destroyed() && v->onAdLoadFailed) v->onAdLoadFailed(e);
            });
            return;
        }
        v->hasAd_ = true;
        // The answer holds the view strongly until it has run, and tests destroyed() again because
        // the game may destroy the view between this step and delivery.
        deliver([v] {
            if (!v->destroyed() && v->onAdLoaded) v->onAdLoaded();
        });
    });
}

void AdsService::clickBanner(const std::shared_ptr<BannerView>& view) {
    if (!view->onScreen()) return;
    std::weak_ptr<BannerView> weak = view;
    // Takes a pointer to the member rather than a copy of the handler, so the function bound at
    // delivery time is the one called, and a view dropped by then gets no call.
    auto event = [weak](std::function<void()> BannerView::*handler) {
        return [weak, handler] {
            if (auto v = weak.lock(); v && (v.get()->*handler)) (v.get()->*handler)();
        };
    };
    // The null reward means a landing page pays nothing. startSession() refuses while another
    // session is up, so a tap then has no effect.
    startSession("Ad landing page", kLandingPageSeconds,
                 event(&BannerView::onAdFullScreenContentOpened), nullptr,
                 event(&BannerView::onAdFullScreenContentClosed));
}

// Full-screen formats.

template <class Ad>
void AdsService::loadFullScreen(FullScreenAd::Format format, std::string unitId,
                                LoadCallback<Ad> done) {
    requests_.push_back(unitId);
    const AdUnitBehaviour b = profile_.behaviourFor(unitId);
    // The counter keeps two loads of one unit apart: unit "u" with counter 7 gives "u#7".
    const std::string responseId = unitId + "#" + std::to_string(++nextId_);
    later(b.loadSeconds, [this, format, unitId, responseId, b, done = std::move(done)] {
        if (auto error = loadOutcome(b)) {
            deliver([done, e = *error] {
                if (done) done(nullptr, e);
            });
            return;
        }
        auto ad = std::make_shared<Ad>(weak_from_this(), format, unitId, responseId);
        deliver([done, ad] {
            if (done) done(ad, std::nullopt);
        });
    });
}

void AdsService::loadInterstitial(std::string unitId, const AdRequest&,
                                  LoadCallback<InterstitialAd> done) {
    loadFullScreen<InterstitialAd>(FullScreenAd::Format::Interstitial, std::move(unitId),
                                   std::move(done));
}

void AdsService::loadRewarded(std::string unitId, const AdRequest&, LoadCallback<RewardedAd> done) {
    loadFullScreen<RewardedAd>(FullScreenAd::Format::Rewarded, std::move(unitId), std::move(done));
}

void AdsService::loadRewardedInterstitial(std::string unitId, const AdRequest&,
                                          LoadCallback<RewardedInterstitialAd> done) {
    loadFullScreen<RewardedInterstitialAd>(FullScreenAd::Format::RewardedInterstitial,
                                           std::move(unitId), std::move(done));
}

void AdsService::loadAppOpen(std::string unitId, ScreenOrientation, const AdRequest&,
                             LoadCallback<AppOpenAd> done) {
    loadFullScreen<AppOpenAd>(FullScreenAd::Format::AppOpen, std::move(unitId), std::move(done));
}

double AdsService::adLength(FullScreenAd::Format format, const AdUnitBehaviour& b) const {
    // An explicit length wins over the format's default even when it is 0, which makes the ad
    // count as watched at the first advanceSession().
    if (b.adSeconds) return *b.adSeconds;
    switch (format) {
        case FullScreenAd::Format::Interstitial:
            return 5.0;
        case FullScreenAd::Format::Rewarded:
            return 10.0;
        case FullScreenAd::Format::RewardedInterstitial:
            return 8.0;
        case FullScreenAd::Format::AppOpen:
            return 4.0;
    }
    return 5.0;
}

void AdsService::showFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                                std::function<void(const Reward&)> onReward) {
    // Failures travel through the outbox too, so the handler does not run inside showAd(); the
    // captured ad stays alive until then.
    auto failed = [this, ad](AdError e) {
        deliver([ad, e] {
            if (ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed(e);
        });
    };
    // The order decides the error: when canShowAd() is false the game hears alreadyShown even if a
    // session is also running.
    if (!ad->canShowAd()) return failed(ad_errors::alreadyShown());
    if (session_) return failed(ad_errors::notReady());
    const AdUnitBehaviour& b = profile_.behaviourFor(ad->unitId());
    // A failed show leaves the ad ready, so the game may try it again.
    if (b.showFails) return failed(ad_errors::showFailed());
    ad->shown_ = true;
    // The callbacks own the ad, so it lives until its closed handler has run even if the game lets
    // go of it.
    startSession(
        std::string(FullScreenAd::formatName(ad->format())), adLength(ad->format(), b),
        [ad] {
            if (ad->onAdFullScreenContentOpened) ad->onAdFullScreenContentOpened();
        },
        std::move(onReward),
        [ad] {
            if (ad->onAdFullScreenContentClosed) ad->onAdFullScreenContentClosed();
        });
}

// The one full-screen session on screen.

bool AdsService::startSession(std::string title, double length, std::function<void()> opened,
                              std::function<void(const Reward&)> reward,
                              std::function<void()> closed) {
    // A refused show changes nothing, and its three callbacks are dropped.
    if (session_) return false;
    Session s;
    s.view.title = std::move(title);
    s.view.length = length;
    s.view.remaining = length;
    s.view.serial = ++nextId_;
    s.startedAt = now();
    s.reward = std::move(reward);
    s.closed = std::move(closed);
    session_ = std::move(s);
    deliver(std::move(opened));
    return true;
}

// Recomputes the remaining time from the start time rather than counting down, so uneven frames
// add no error. A 5 s ad started at 12.0 has 3 s left at 14.0 and, at 17.5, max(0, -0.5) = 0.
void AdsService::advanceSession() {
    if (!session_) return;
    Session& s = *session_;
    s.view.remaining = std::max(0.0, s.view.length - (now() - s.startedAt));
    // The small tolerance absorbs floating-point rounding. The watched flag stops a second reward
    // while a finished ad waits for the player to close it.
    if (s.view.remaining > 1e-6 || s.view.watched) return;
    s.view.watched = true;
    // Queued before endSession() queues closed, so the reward comes first in the batch.
    if (s.reward) deliver([reward = s.reward] { reward(Reward{}); });
    // s refers into session_ and must not be used after this call.
    if (!playerCloses_) endSession();
}

void AdsService::endSession() {
    if (!session_) return;
    // Moved out first, because reset() destroys the session and its callbacks.
    auto closed = std::move(session_->closed);
    session_.reset();
    if (closed) deliver(std::move(closed));
}

void AdsService::closeFullScreen() {
    // Settles the time first: a press just after the end, before the next update, still earns the
    // reward. Closing a 10 s ad at 3 s leaves 7 s, so only closed is queued. Where ads close
    // themselves, this call may already end the session, and endSession() then does nothing.
    advanceSession();
    endSession();
}

std::optional<AdsService::Showing> AdsService::showing() const {
    if (!session_) return std::nullopt;
    return session_->view;
}

// Views and ads forward to the service that made them.

BannerView::BannerView(std::weak_ptr<AdsService> service, int id, std::string unitId, AdSize size,
                       AdPosition position)
    : service_(std::move(service)),
      id_(id),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {}

// The request is counted even if the service is gone. shared_from_this() needs the view to be
// owned by a shared_ptr, as createBannerView() makes it.
void BannerView::loadAd(const AdRequest&) {
    if (destroyed_) return;
    ++loads_;
    if (auto s = service_.lock()) s->requestBanner(shared_from_this());
}

// Final: nothing sets destroyed_ back, so later loadAd() calls return at once and pending loads
// end without an answer.
void BannerView::destroy() {
    destroyed_ = true;
    hasAd_ = false;
}

void BannerView::click() {
    if (auto s = service_.lock()) s->clickBanner(shared_from_this());
}

std::string_view FullScreenAd::formatName(Format f) {
    switch (f) {
        case Format::Interstitial:
            return "Interstitial";
        case Format::Rewarded:
            return "Rewarded";
        case Format::RewardedInterstitial:
            return "Rewarded interstitial";
        case Format::AppOpen:
            return "App open";
    }
    return "Ad";
}

FullScreenAd::FullScreenAd(std::weak_ptr<AdsService> service, Format format, std::string unitId,
                           std::string responseId)
    : service_(std::move(service)),
      format_(format),
      unitId_(std::move(unitId)),
      responseId_(std::move(responseId)) {}

std::string FullScreenAd::responseInfo() const {
    return "{ Response ID: " + responseId_ + ", Adapter: " + std::string(kAdsCoreAdapterName) +
           ", Format: " + std::string(formatName(format_)) + " }";
}

// Once the service is gone the call does nothing, and no failure handler runs.
void FullScreenAd::showAd(std::function<void(const Reward&)> onReward) {
    if (auto s = service_.lock()) s->showFullScreen(shared_from_this(), std::move(onReward));
}

}  // namespace engine

// Start-up of the ads manager: creation, the SDK's start and the adapter
// report, and what every handler shares.
#include "monetisation/ads_manager.h"

#include "monetisation/ad_events.h"
#include "monetisation/firebase_events.h"
#include "monetisation/inter_ad_calling.h"
#include "monetisation/logging.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "platform/services/services.h"

namespace game {

bool AdsManager::Logs = false;

namespace {
// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised.
engine::SingletonSlot<AdsManager>& slot() {
    static engine::SingletonSlot<AdsManager> s;
    return s;
}
}  // namespace

AdsManager* AdsManager::Instance() {
    return slot().get();
}

engine::AdsService* AdsManager::ads() const {
    return engine::Services::exists() ? &engine::Services::current().ads() : nullptr;
}

bool AdsManager::reachable() const {
    return engine::Engine::current().network().reachable();
}

void AdsManager::Awake() {
    engine::Engine::current().app().setSleepTimeout(-1);
    if (!slot().claim(*this)) {
        // A later copy marks itself here. Start and OnDestroy then return at once, so it neither
        // starts the SDK again nor releases the slot held by the first manager.
        duplicate_ = true;
        return;
    }
    engine::log().info(std::string("isTest  ") + (Test_Ads ? "True" : "False"));
    // Chosen once, before Start. The requests read ADMOB_ID, so changing Test_Ads afterwards has
    // no effect on them.
    ADMOB_ID = Test_Ads ? AD_IDs::testIds() : Ad_Ids;
}

void AdsManager::Start() {
    if (duplicate_) return;
    Invoke([this] { Admob_Init(); }, 1.0f);
}

void AdsManager::OnDestroy() {
    if (duplicate_) return;
    // A subscription of 0 means StartAds has not subscribed yet. The service is tested too,
    // because ads() can answer null.
    if (appStateSubscription_ && ads()) ads()->unsubscribeAppState(appStateSubscription_);
    slot().release(*this);
}

void AdsManager::Admob_Init() {
    Firebase_Events::LogSender(AdEvents::Initializing);
    if (auto* sdk = ads()) sdk->initialize(onMain(&AdsManager::OnInitialized));
}

void AdsManager::OnInitialized(const engine::InitializationStatus& status) {
    for (const engine::AdapterStatus& adapter : status) {
        if (adapter.state == engine::AdapterStatus::State::NotReady) {
            Logging::Log("OMV -> Adapter: " + adapter.description +
                         " not ready.Name=" + adapter.name);
            continue;
        }
        Firebase_Events::LogSender(AdEvents::Initialized);
        MediationAdapterConsent(adapter.name);
    }
}

void AdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
    // These are substring tests, so a longer adapter name matches too. StartAds may be called more
    // than once this way and guards itself.
    if (AdapterClassname.find("ExampleClass") != std::string::npos) StartAds();
    if (AdapterClassname.find(engine::kAdsCoreAdapterName) != std::string::npos) StartAds();
}

void AdsManager::StartAds() {
    // Both adapter entries may report ready; the ads start only once.
    if (isAdmobInitialized) return;
    // Nothing is requested before the player has answered the consent
    // message, so no banner ever comes up over it.
    if (engine::Services::exists() && engine::Services::current().consent().formShowing()) {
        // Asks again every half second until the message is gone. Several calls may be waiting at
        // once; the first to get through raises isAdmobInitialized, and the others then return at
        // the top.
        Invoke([this] { StartAds(); }, kConsentRecheckSeconds);
        return;
    }
    // Raised before the loaders run, because loadersMayRequest and the show methods refuse to act
    // without it.
    isAdmobInitialized = true;
    LoadAppOpenAd();
    Load_Banner1();
    Load_Banner2();
    Load_M_Banner();
    LoadInterAd();
    LoadRewardedInterstitial();
    LoadRewarded_Ad();
    // Comes after the loaders, since the show methods need the views that Load_Banner1,
    // Load_Banner2 and Load_M_Banner create.
    showWantedBanners();
    if (auto* sdk = ads())
        appStateSubscription_ = sdk->subscribeAppState(onMain(&AdsManager::OnAppStateChanged));
}

void AdsManager::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Foreground) ShowAppOpenAd();
}

void AdsManager::reflect(engine::Reflector<AdsManager>& r) {
    r.field("Ad_Ids", &AdsManager::Ad_Ids);
    r.field("banner1", &AdsManager::banner1);
    r.field("banner2", &AdsManager::banner2);
    r.field("App_Orientation", &AdsManager::App_Orientation);
    r.field("Test_Ads", &AdsManager::Test_Ads);
    r.field("Fake_load", &AdsManager::Fake_load);
    // The operations listed here take no arguments; shows that need a position or a callback are
    // called from code.
    r.operation("Show_BannerAd1", &AdsManager::Show_BannerAd1);
    r.operation("Hide_BannerAd1", &AdsManager::Hide_BannerAd1);
    r.operation("Show_BannerAd2", &AdsManager::Show_BannerAd2);
    r.operation("Hide_BannerAd2", &AdsManager::Hide_BannerAd2);
    r.operation("Hide_BannerAd_Medium", &AdsManager::Hide_BannerAd_Medium);
    r.operation("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
}

ATELIER_REGISTER(AdsManager)

}  // namespace game

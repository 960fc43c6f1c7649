#pragma once
// The outside services the game speaks to, as local stand-ins: ads, consent,
// analytics and haptics. The app creates one Services beside its Engine and
// configures it from the command line before the first frame; game code
// reaches it through Services::current().

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/ads_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/haptics_service.h"
#include "platform/services/service_worker.h"

namespace engine {

class Engine;

struct ServicesSettings {
    std::string ads = "fill";              // --ads PROFILE|FILE
    std::string consent = "not-required";  // --consent PROFILE
    bool offline = false;                  // --offline: the network is unreachable
    std::filesystem::path dataDir;         // analytics.jsonl, consent.json (empty: no files)
    // The window: the player closes ads and answers the consent message.
    // Headless: ads close when their time is up and the message answers itself.
    bool interactive = false;
    DependencyStatus analyticsCheck = DependencyStatus::Available;
};

class Services {
  public:
    // Ready with the defaults (every ad fills, consent not required, no files).
    explicit Services(Engine& engine);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Applies the settings; false with one clear message in `error` when a
    // profile is unknown or its file unusable (the services keep their
    // previous settings then).
    bool configure(const ServicesSettings& settings, std::string& error);

    // The services of the running game (the most recently created).
    static Services& current();
    static bool exists();

    AdsService& ads() { return *ads_; }
    ConsentService& consent() { return consent_; }
    AnalyticsService& analytics() { return analytics_; }
    HapticsService& haptics() { return haptics_; }
    const ServicesSettings& settings() const { return settings_; }

  private:
    void update();

    Engine& engine_;
    ServiceWorker worker_;
    std::shared_ptr<AdsService> ads_;
    ConsentService consent_;
    AnalyticsService analytics_;
    HapticsService haptics_;
    ServicesSettings settings_;
    int frameHook_ = 0;
    std::shared_ptr<Services*> self_;  // the engine's focus observer checks it
    Services* previous_ = nullptr;
};

}  // namespace engine

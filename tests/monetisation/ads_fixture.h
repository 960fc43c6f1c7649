#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/core/probe.h"
#include "monetisation/ads_manager.h"
#include "monetisation/inter_ad_calling.h"
#include "platform/core/scene.h"
#include "platform/data/scene_loader.h"
#include "platform/services/services.h"

namespace test {

// The game's first scene (consent gate, ads manager and the other survivors)
// in a real engine with the service stand-ins writing into a data directory
// of its own; build position 1 is a tiny scene that shows the game started.
struct AdsFixture : EngineFixture {
    std::filesystem::path dir;
    std::unique_ptr<engine::Services> services;

    AdsFixture() {
        // The process id separates test programs running side by side, and the counter separates
        // fixtures within one process, giving names that end in -1, -2 and so on.
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("atelier-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // A process id can come round again, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "next.json") << R"({"objects": [{"name": "GameStarted"}]})";
        engine.scenes().setBuildList(
            {{"Consent", std::filesystem::path(ATELIER_ASSET_DIR) / "scenes" / "consent.json"},
             {"Splash", dir / "next.json"}});
        engine.scenes().setLoader(engine::SceneLoader::managerLoader());
        services = std::make_unique<engine::Services>(engine);
    }
    ~AdsFixture() {
        // The services go first because they write into the folder, and because they were built on
        // the engine, which the base class destroys later.
        services.reset();
        std::filesystem::remove_all(dir);
    }

    void configure(const std::string& ads, const std::string& consent = "not-required",
                   bool offline = false, bool interactive = false) {
        engine::ServicesSettings s;
        s.ads = ads;
        s.consent = consent;
        s.offline = offline;
        s.interactive = interactive;
        s.dataDir = dir;
        std::string error;
        ASSERT_TRUE(services->configure(s, error)) << error;
    }
    // Opens the consent scene as the game does at start-up.
    void start() { ASSERT_TRUE(engine.scenes().openNow(0)); }

    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    template <class Done>
    bool runUntil(Done done, double limit = 30.0) {
        // The default limit of 30 allows 1800 frames. `done` is asked before each frame and once
        // more for the result, so it must bear repeated calls.
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
        return done();
    }

    game::AdsManager& ads() {
        auto* m = game::AdsManager::Instance();
        // The manager comes with the opening scene, so a call before start() ends in this
        // exception instead of a null reference.
        if (!m) throw std::runtime_error("no ads manager");
        return *m;
    }
    game::InterAd_Calling& overlay() { return *ads().Fake_load; }
    engine::AdsService& sdk() { return services->ads(); }

    // The analytics file, event names in order.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        // If no event has been written the file may not exist; the loop then reads nothing and the
        // list is empty.
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return out;
    }
    bool logged(const std::string& text) const {
        for (auto& l : const_cast<engine::Engine&>(engine).log().lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::string sceneName() { return engine.scenes().activeSceneName(); }
    bool showing(const std::string& title) {
        // Nothing on show gives a null here, which counts as false.
        auto s = sdk().showing();
        return s && s->title == title;
    }
};

}  // namespace test

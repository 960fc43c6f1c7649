#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "../platform/core/probe.h"
#include "monetisation/ads_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/data/scene_loader.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/sound_manager.h"

namespace test {

// An engine whose build list names the game's scenes (opening one gives an
// empty scene), with a fixture scene built from JSON, for the screens around
// the levels.
struct SceneFixture : EngineFixture {
    SceneFixture() {
        std::vector<engine::SceneEntry> list;
        for (const char* name : {"Consent", "Splash", "MainMenu", "Loading", "GamePlay",
                                 "ChatScene", "ChatScene1", "BonusLevel", "CustomerService"})
            list.push_back({name, {}});
        engine.scenes().setBuildList(std::move(list));
        engine.scenes().setLoader([](engine::Scene&, const engine::SceneEntry&) { return true; });
    }

    // Opens a scene built from `data` (the scene file format); designer errors fail the test.
    engine::Scene& load(const nlohmann::json& data, const std::string& name = "Fixture") {
        return engine.scenes().openBuilt(name, [&](engine::Scene& s) {
            auto result = engine::SceneLoader::loadJson(s, data, name);
            for (auto& e : result.errors) ADD_FAILURE() << e;
        });
    }
    // Opens one of the game's own scene files.
    engine::Scene& loadFile(const std::string& file, const std::string& name) {
        return engine.scenes().openBuilt(name, [&](engine::Scene& s) {
            auto result = engine::SceneLoader::loadFile(
                s, std::string(ATELIER_ASSET_DIR) + "/scenes/" + file);
            for (auto& e : result.errors) ADD_FAILURE() << e;
        });
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* go = scene().find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string text(const std::string& path) { return component<engine::Text>(path).text; }
    void tap(const std::string& path) { component<engine::Button>(path).Press(); }

    // Runs frames covering `s` game seconds at 60 frames a second.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60.0))); }

    // A sound manager whose effect clips are named "sound0" to "sound12", so
    // a test can tell which effect played. Lives in the surviving scene.
    void addSoundManager() {
        auto& go = engine::GameObject::create(engine.scenes().persistentScene(), "Sounds");
        auto& source = go.addComponent<engine::AudioSource>();
        source.setPlayOnAwake(false);
        std::vector<engine::AudioClip> clips;
        for (int i = 0; i <= 12; ++i) {
            auto clip = std::make_shared<engine::AudioClipData>();
            clip->name = "sound" + std::to_string(i);
            clip->length = 30.0;
            clips.push_back(clip);
        }
        auto sounds = std::make_unique<game::SoundManager>();
        sounds->SoundClips = clips;
        sounds->audio_src_Other = &source;
        go.attach(std::move(sounds));
    }
    // Whether effect `i` has been started and is still playing.
    bool heard(int i) {
        for (auto& v : engine.audio().activeVoices())
            if (v.clip && v.clip->name == "sound" + std::to_string(i)) return true;
        return false;
    }

    // The ad stand-ins under `profile` ("fill", "nofill", ...) and a started
    // ads manager with its slots loaded.
    void startAds(const std::string& profile) {
        services = std::make_unique<engine::Services>(engine);
        engine::ServicesSettings settings;
        settings.ads = profile;
        std::string error;
        ASSERT_TRUE(services->configure(settings, error)) << error;
        auto& go = engine::GameObject::create(engine.scenes().persistentScene(), "Ads");
        go.addComponent<game::AdsManager>();
        seconds(3);
    }
    // Runs frames until `done` holds or `limit` game seconds have passed.
    template <class Done>
    bool runUntil(Done done, double limit = 60.0) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
        return done();
    }
    std::unique_ptr<engine::Services> services;

    engine::Store& store() { return engine.store(); }
    const std::string& sceneName() { return engine.scenes().activeSceneName(); }
    bool logged(const std::string& line) {
        for (auto& l : engine.log().lines())
            if (l == line || l.find(line) != std::string::npos) return true;
        return false;
    }
};

}  // namespace test

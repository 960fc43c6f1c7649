#include "app/state_dump.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "shell/sound_manager.h"

namespace app {

namespace {

nlohmann::json dumpObject(const engine::GameObject& o) {
    nlohmann::json j;
    j["path"] = o.path();
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["tag"] = o.tag();
    const auto& t = o.transform();
    const glm::vec3 p = t.position();
    j["position"] = {p.x, p.y, p.z};
    const glm::vec2 a = t.anchoredPosition();
    j["anchored"] = {a.x, a.y};
    const glm::vec3 s = t.localScale();
    j["scale"] = {s.x, s.y, s.z};
    auto components = nlohmann::json::array();
    for (auto& c : o.components()) {
        nlohmann::json cj;
        const engine::TypeInfo* info = engine::TypeRegistry::instance().find(typeid(*c));
        cj["type"] = info ? info->name : "unregistered";
        cj["enabled"] = c->enabled();
        if (info)
            for (auto& f : info->fields) cj[f.name] = f.write(c.get());
        components.push_back(cj);
    }
    j["components"] = components;
    return j;
}

// What each channel of the sound manager plays now, by clip name; null
// without a sound manager (a run started past the scene that creates it).
nlohmann::json dumpAudio() {
    const game::SoundManager* sounds = game::SoundManager::Instance();
    if (!sounds) return nullptr;
    auto playing = [](const engine::Ref<engine::AudioSource>& channel) {
        return channel ? nlohmann::json(channel->playingClips()) : nlohmann::json::array();
    };
    return {{"music", playing(sounds->audio_src_Bg)},
            {"effects", playing(sounds->audio_src_Other)},
            {"tool", playing(sounds->audio_src_Tool)}};
}

}  // namespace

nlohmann::json dumpSceneState() {
    auto& scenes = engine::Engine::current().scenes();
    nlohmann::json out;
    out["scene"] = scenes.activeSceneName();
    out["time"] = engine::Engine::current().clock().time();
    auto objects = nlohmann::json::array();
    for (engine::Scene* scene : scenes.scenes())
        scene->forEachObject([&](engine::GameObject& o) { objects.push_back(dumpObject(o)); });
    out["objects"] = objects;
    out["audio"] = dumpAudio();
    return out;
}

}  // namespace app

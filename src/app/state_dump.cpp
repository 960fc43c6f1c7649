#include "app/state_dump.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace app {

namespace {

// A component's class and enabled flag come first; a field of the same name
// (an image's own "type") is kept beside them as "typeField".
nlohmann::json dumpComponent(const engine::Component& c) {
    nlohmann::json cj;
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(typeid(c));
    cj["type"] = info ? info->name : "unregistered";
    cj["enabled"] = c.enabled();
    if (!info) return cj;
    for (auto& f : info->fields) {
        const bool taken = f.name == "type" || f.name == "enabled";
        cj[taken ? f.name + "Field" : f.name] = f.write(&c);
    }
    return cj;
}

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
    for (auto& c : o.components()) components.push_back(dumpComponent(*c));
    j["components"] = components;
    return j;
}

}  // namespace

nlohmann::json dumpSceneState() {
    auto& scenes = engine::Engine::current().scenes();
    nlohmann::json out;
    out["scene"] = scenes.activeSceneName();
    out["time"] = engine::Engine::current().clock().time();
    // Real seconds go on while game time is frozen (the paced interstitial).
    out["realTime"] = engine::Engine::current().clock().unscaledTime();
    auto objects = nlohmann::json::array();
    for (engine::Scene* scene : scenes.scenes())
        scene->forEachObject([&](engine::GameObject& o) { objects.push_back(dumpObject(o)); });
    out["objects"] = objects;
    return out;
}

}  // namespace app

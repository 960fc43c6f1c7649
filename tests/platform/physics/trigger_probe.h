#pragma once

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace test {

// Records the trigger calls it gets as "label:Phase:OtherObject" into a shared
// journal, and can run a handler of the test's own on each.
class TriggerProbe : public engine::Behaviour {
  public:
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string label = "probe";
    std::function<void(const std::string& phase, engine::Collider2D& other)> handler;

    void OnTriggerEnter2D(engine::Collider2D& other) override { note("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { note("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { note("Exit", other); }

  private:
    void note(const std::string& phase, engine::Collider2D& other) {
        journal().push_back(label + ":" + phase + ":" + other.gameObject().name());
        if (handler) handler(phase, other);
    }
};

// A fresh engine with an empty scene; each step() is one frame of exactly one
// physics step and returns the trigger calls it made.
struct TriggerFixture {
    TriggerFixture() : engine(options()) { TriggerProbe::journal().clear(); }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    engine::Scene& scene() { return engine.scenes().activeScene(); }

    engine::GameObject& object(const std::string& name, glm::vec2 position,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::create(scene(), name, parent);
        go.transform().setLocalPosition(glm::vec3(position, 0.0f));
        return go;
    }
    engine::BoxCollider2D& box(engine::GameObject& go, glm::vec2 size = glm::vec2(1.0f)) {
        auto& b = go.addComponent<engine::BoxCollider2D>();
        b.size = size;
        return b;
    }
    TriggerProbe& probe(engine::GameObject& go, const std::string& label) {
        auto& p = go.addComponent<TriggerProbe>();
        p.label = label;
        return p;
    }
    // An object with a box area and a probe labelled with its name in lower case.
    engine::GameObject& area(const std::string& name, glm::vec2 position,
                             glm::vec2 size = glm::vec2(1.0f)) {
        engine::GameObject& go = object(name, position);
        box(go, size);
        std::string label = name;
        for (char& c : label) c = static_cast<char>(std::tolower(c));
        probe(go, label);
        return go;
    }
    std::vector<std::string> step() {
        TriggerProbe::journal().clear();
        engine.frame(engine::Clock::kFixedStep);
        return TriggerProbe::journal();
    }
    bool touching(const engine::Collider2D& a, const engine::Collider2D& b) {
        return engine.physics().touching(a, b);
    }

    engine::Engine engine;
};

}  // namespace test

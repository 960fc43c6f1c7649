/*
 * Supplies a behaviour that writes down what the engine does to it and a fixture that gives a test
 * an engine to do it with. Probes on all objects share one static journal, which keeps the order
 * of events across objects; building a fixture clears it. Tests reach the open scene through
 * scene() and move time on with frames().
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"

namespace test {

// Records its life-cycle calls as "name:Event" into a shared journal.
class Probe : public engine::Behaviour {
  public:
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string label = "probe";
    int count = 0;
    float speed = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::EventList onPoke;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    // Counted rather than noted, so that the journal does not depend on how many frames have run.
    void Update() override { ++updates; }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void Poke() { note("Poke"); }
    void SetCount(int c) { count = c; }
    void SetSpeed(float s) { speed = s; }

    int updates = 0;
    static void reflect(engine::Reflector<Probe>& r);

  private:
    void note(const char* what) { journal().push_back(label + ":" + what); }
};

// A fresh engine with an empty open scene, and the journal cleared.
struct EngineFixture {
    EngineFixture() : engine(options()) { Probe::journal().clear(); }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    // Asks the engine each time, because a scene change puts another scene in this one's place.
    engine::Scene& scene() { return engine.scenes().activeScene(); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    engine::Engine engine;
};

}  // namespace test

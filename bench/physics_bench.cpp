// What one fixed physics step costs with the trigger areas of a busy level.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace {

// Counts the trigger calls its object gets, as station behaviours would react.
class Listener : public engine::Behaviour {
  public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
    long calls = 0;
};

// `count` enabled areas over the 5.6 x 10 world units the camera shows:
// mostly boxes, some capsules and two-piece polygons, half under parents, a
// few overlapping. Every area's object has a listener.
struct Level {
    explicit Level(int count) : engine(options()) {
        std::mt19937 random(5);
        std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-5.0f, 5.0f), size(0.2f, 0.6f);
        engine::Scene& scene = engine.scenes().activeScene();
        auto& panel = engine::GameObject::create(scene, "Panel");
        for (int i = 0; i < count; ++i) {
            engine::Transform* parent = i % 2 ? &panel.transform() : nullptr;
            auto& go = engine::GameObject::create(scene, "Area" + std::to_string(i), parent);
            go.transform().setLocalPosition({x(random), y(random), 0.0f});
            switch (i % 10) {
                case 0: {
                    auto& c = go.addComponent<engine::CapsuleCollider2D>();
                    c.size = {size(random), 2.0f * size(random)};
                    break;
                }
                case 1: {
                    const float s = size(random);
                    go.addComponent<engine::PolygonCollider2D>().setPaths(
                        {{{-s, 0}, {0, s}, {s, 0}}, {{-s, 0}, {s, 0}, {0, -s}}});
                    break;
                }
                default:
                    go.addComponent<engine::BoxCollider2D>().size = {size(random), size(random)};
            }
            listeners.push_back(&go.addComponent<Listener>());
        }
    }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    engine::Engine engine;
    std::vector<Listener*> listeners;
};

void TriggerStep(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    level.engine.physics().step(level.engine.scenes());
    for (auto _ : state) level.engine.physics().step(level.engine.scenes());
    state.counters["overlaps"] = static_cast<double>(level.engine.physics().contactCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TriggerStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Cost per frame of the effects a busy station shows at once: a full
// sparkle emitter and an animated hint with several tracks.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/fx/animation_player.h"
#include "platform/fx/particle_system.h"

namespace {

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

// Calls the emitter's simulate directly, without an engine frame, so only the particle step is
// timed; the engine is there to supply the scene.
void ParticleSimulation(benchmark::State& state) {
    engine::Engine e(quiet());
    auto& fx = engine::GameObject::create(e.scenes().activeScene(), "Sparkles")
                   .addComponent<engine::ParticleSystem>();
    const int live = static_cast<int>(state.range(0));
    fx.maxParticles = live;
    fx.startLifetime = {1, 1};
    fx.rateOverTime = static_cast<float>(live);  // steady state: `live` particles out
    fx.spreadAngle = 360;
    fx.gravity = 300;
    fx.sizeOverLife = {1, 0};
    // Two simulated seconds (120 / 60) against a lifetime of one, so the emitter has filled up
    // before timing starts.
    for (int i = 0; i < 120; ++i) fx.simulate(1.0f / 60);
    for (auto _ : state) {
        fx.simulate(1.0f / 60);
        benchmark::DoNotOptimize(fx.particles().data());
    }
    state.counters["particles"] = static_cast<double>(fx.particles().size());
}
BENCHMARK(ParticleSimulation)->Arg(200)->Arg(2000);

// Times whole engine frames, unlike the particle case, so the figure includes the frame's other
// work.
void AnimationFrame(benchmark::State& state) {
    engine::Engine e(quiet());
    auto& root = engine::GameObject::create(e.scenes().activeScene(), "Hint");
    engine::AnimationClip clip{"Bob", 1, true, {}};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Part" + std::to_string(i);
        engine::GameObject::create(e.scenes().activeScene(), name, &root.transform());
        std::vector<engine::AnimationKey> keys;
        // Eleven keys, 0.1 apart: k = 0 gives time 0 and value 0, k = 10 gives time 1 and value
        // 100 on each axis.
        for (int k = 0; k <= 10; ++k) keys.push_back({k * 0.1f, {glm::vec3(k * 10.0f), 3}, {}});
        // The track carries the same name as the child created above; keep the two in step.
        clip.tracks.push_back({name, engine::AnimatedProperty::Position, keys});
    }
    auto& player = root.addComponent<engine::AnimationPlayer>();
    // The list takes a copy, so the tracks must be complete by here.
    player.clips = {clip};
    player.Play("Bob");
    for (auto _ : state) e.frame(1.0 / 60);
}
BENCHMARK(AnimationFrame);

}  // namespace

BENCHMARK_MAIN();

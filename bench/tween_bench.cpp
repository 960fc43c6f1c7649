// What the tween pass costs a frame with many tweens running, beside the
// tweeny library doing the same interpolation as a reference.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrameMs = 16;
// Long enough that no tween finishes however many frames the run takes.
constexpr float kSeconds = 100'000.0f;

// A scene of `count` objects spread over the screen, each with a target of its own.
struct Crowd {
    explicit Crowd(int count) : engine(options()) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> spot(-5.0f, 5.0f);
        for (int i = 0; i < count; ++i) {
            auto& go = engine::GameObject::create(engine.scenes().activeScene(),
                                                  "Coin" + std::to_string(i));
            go.transform().setLocalPosition({spot(random), spot(random), 0.0f});
            objects.push_back(&go);
            targets.push_back({spot(random), spot(random), 0.0f});
        }
    }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    std::vector<glm::vec3> targets;
};

// Our tween manager: one local-move tween per object, OutQuad.
void TweenUpdate(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (size_t i = 0; i < crowd.objects.size(); ++i)
        engine::DOLocalMove(crowd.objects[i]->transform(), crowd.targets[i], kSeconds)
            .SetEase(engine::Ease::OutQuad);
    engine::TweenManager& tweens = crowd.engine.tweens();
    tweens.update(kFrame, kFrame);  // every tween has read its start value
    for (auto _ : state) tweens.update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (tweens.activeCount() != crowd.objects.size()) state.SkipWithError("a tween finished");
}
BENCHMARK(TweenUpdate)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The same with the settings the game's choreographies use: a delay that has
// passed, endless yoyo loops, a completion callback and an id.
void TweenUpdateWithControls(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    int completions = 0;
    for (size_t i = 0; i < crowd.objects.size(); ++i)
        engine::DOLocalMove(crowd.objects[i]->transform(), crowd.targets[i], 1.5f)
            .SetEase(engine::Ease::InOutBack)
            .SetDelay(0.01f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId("Pulse")
            .OnComplete([&completions] { ++completions; });
    engine::TweenManager& tweens = crowd.engine.tweens();
    tweens.update(kFrame, kFrame);
    for (auto _ : state) tweens.update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(TweenUpdateWithControls)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Reference: tweeny stepping the same three coordinates with the same ease,
// its values written to the same transforms.
void TweenyUpdate(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    using Tween = tweeny::tween<float, float, float>;
    std::vector<Tween> tweens;
    tweens.reserve(crowd.objects.size());
    for (size_t i = 0; i < crowd.objects.size(); ++i) {
        const glm::vec3 from = crowd.objects[i]->transform().localPosition();
        const glm::vec3 to = crowd.targets[i];
        tweens.push_back(tweeny::from(from.x, from.y, from.z)
                             .to(to.x, to.y, to.z)
                             .during(static_cast<uint32_t>(kSeconds * 1000))
                             .via(tweeny::easing::quadraticOut));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < tweens.size(); ++i) {
            const auto& v = tweens[i].step(kFrameMs);
            crowd.objects[i]->transform().setLocalPosition({v[0], v[1], v[2]});
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenyUpdate)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

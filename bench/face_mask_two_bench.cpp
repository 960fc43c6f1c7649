// The heaviest frame of the face mask two level: the juicer running under the
// player's finger (motor shaking the machine, juice spraying, the mask filling
// and the fruit inside sinking and emptying), updated and drawn headless at
// 540 x 960 and 1080 x 1920. Also opening the level scene with this level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "levels/face_mask_two/face_mask2_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/input/event_system.h"
#include "platform/render/headless_surface.h"
#include "platform/ui/canvas.h"
#include "shell/stored_keys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kLevel = "Canvas/Levels/FaceMaskTwo";

struct Level {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;

    explicit Level(glm::ivec2 screen) {
        engine::Screen::setSize(screen.x, screen.y);
        dataDir =
            std::filesystem::temp_directory_path() / ("fm2_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        engine::EngineOptions o;
        o.dataDir = dataDir;
        o.silentAudio = true;
        o.echoLog = false;
        engine = std::make_unique<engine::Engine>(o);
        const auto build = engine::Assets::instance().assetDir() / "scenes" / "build.json";
        engine->scenes().setBuildList(engine::SceneLoader::readBuildList(build, nullptr));
        engine->scenes().setLoader(engine::SceneLoader::managerLoader());
    }
    ~Level() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found =
            engine->scenes().activeScene().find(path.empty() ? kLevel : kLevel + "/" + path);
        if (!found) throw std::runtime_error("no " + path + " in the level scene");
        return *found;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    glm::vec2 screenPoint(const std::string& path) {
        return engine::Screen::worldToScreen(object(path).transform().position());
    }

    // The level scene with this level; the kiwi in the machine and the run
    // button held down.
    void openAndRun() {
        game::keys::OrderIndex.write(4);
        engine->scenes().openNow(*engine->scenes().buildIndexOf("GamePlay"));
        frames(2);
        auto* script = object("").getComponent<game::FaceMask2Manager>();
        script->SelectionFruits(2);
        frames(40);
        object("Phase1/Fruit2")
            .transform()
            .setPosition(object("Phase1/Machine/Intake").transform().position());
        frames(3);
        engine->input().pointerDown(0, screenPoint("Phase1/RunButton"));
        frames(6);
    }

    float maskFill() {
        return object("Phase1/Machine/Mask").getComponent<engine::Image>()->fillAmount;
    }
};

void BM_JuicerRunningFrame(benchmark::State& state) {
    const glm::ivec2 screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    auto level = std::make_unique<Level>(screen);
    engine::HeadlessSurface surface(screen);
    if (!surface.ready()) {
        state.SkipWithError(surface.error().c_str());
        return;
    }
    level->openAndRun();
    for (auto _ : state) {
        level->engine->frame(kFrame);
        surface.draw(level->engine->scenes());
        if (level->maskFill() > 0.9f) {  // the run nearly done: start a fresh one
            state.PauseTiming();
            level->engine->input().pointerUp(0, level->screenPoint("Phase1/RunButton"));
            level->openAndRun();
            state.ResumeTiming();
        }
    }
    state.counters["mask_fill"] = level->maskFill();  // shows the run was under way
}
BENCHMARK(BM_JuicerRunningFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

void BM_OpenLevelScene(benchmark::State& state) {
    Level level({540, 960});
    game::keys::OrderIndex.write(4);
    const int index = *level.engine->scenes().buildIndexOf("GamePlay");
    for (auto _ : state) {
        level.engine->scenes().openNow(index);
        level.frames(1);
    }
}
BENCHMARK(BM_OpenLevelScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

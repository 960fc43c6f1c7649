// What the eye-shadow level's heaviest frames cost, played from the main menu
// by its own input script (seed 3) as a player's finger would: the engine's
// update alone, and the update with the headless software render at
// 540 x 960. Two stretches of play are the heaviest: rubbing the colour
// piece over the grater (particles, the piece's animation, the grater's
// checks: the most update work) and painting the eyes with the bud (the
// large face pictures: the most drawing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/input_script.h"
#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/render/headless_surface.h"
#include "platform/ui/canvas.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr glm::ivec2 kScreen{540, 960};

// A stretch of the script: from `frames after` its screenshot `shot`, for `length` frames.
struct Stretch {
    const char* shot;
    int after;
    int length;
};
// The rub starts as the colour is chosen; the second half of the left eye's
// strokes and the move over to the right eye follow the "left-eye" shot.
constexpr Stretch kGrating{"colour-chosen", 30, 240};
constexpr Stretch kPainting{"left-eye", 0, 120};

// The game at the start of a stretch, and the frames it has left.
class LevelRun {
  public:
    explicit LevelRun(const Stretch& stretch) : shot_(stretch.shot) {
        engine::Screen::setSize(kScreen.x, kScreen.y);
        engine::EngineOptions options;
        options.seed = 3;
        options.echoLog = false;
        engine_ = std::make_unique<engine::Engine>(options);
        const auto scenes = engine::Assets::instance().assetDir() / "scenes" / "build.json";
        engine_->scenes().setBuildList(engine::SceneLoader::readBuildList(scenes));
        engine_->scenes().setLoader(engine::SceneLoader::managerLoader());
        engine_->scenes().openNow(*engine_->scenes().buildIndexOf("MainMenu"));

        std::string error;
        const auto file = engine::Assets::instance().assetDir().parent_path() / "tests" /
                          "scripts" / "eye_shadow_level.jsonl";
        auto script = app::InputScript::load(file, error);
        if (!script) throw std::runtime_error(error);
        script_ = std::make_unique<app::InputScript>(std::move(*script));
        script_->setHooks({[this](const std::string& name) {
                               reached_ = reached_ || name == shot_;
                               return true;
                           },
                           std::filesystem::temp_directory_path()});
        while (!reached_ && !script_->finished()) frame(false);
        if (!reached_) throw std::runtime_error(std::string("no screenshot ") + shot_);
        // Drawn on the way in too, so that the stretch finds its pictures cached as in play.
        for (int i = 0; i <= stretch.after; ++i) frame(true);
        left_ = stretch.length;
    }

    bool done() const { return left_ <= 0; }

    void frame(bool draw) {
        script_->step(kFrame);
        engine_->frame(kFrame);
        if (draw) surface_.draw(engine_->scenes());
        --left_;
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::InputScript> script_;
    engine::HeadlessSurface surface_{kScreen};
    std::string shot_;
    bool reached_ = false;
    int left_ = 0;
};

void PlayStretch(benchmark::State& state, const Stretch& stretch, bool draw) {
    std::unique_ptr<LevelRun> run;
    for (auto _ : state) {
        if (!run || run->done()) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<LevelRun>(stretch);
            state.ResumeTiming();
        }
        run->frame(draw);
    }
}

void Grating(benchmark::State& state) {
    PlayStretch(state, kGrating, false);
}
void GratingWithRender(benchmark::State& state) {
    PlayStretch(state, kGrating, true);
}
void Painting(benchmark::State& state) {
    PlayStretch(state, kPainting, false);
}
void PaintingWithRender(benchmark::State& state) {
    PlayStretch(state, kPainting, true);
}

BENCHMARK(Grating)->Unit(benchmark::kMicrosecond);
BENCHMARK(GratingWithRender)->Unit(benchmark::kMillisecond);
BENCHMARK(Painting)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintingWithRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once

// A level's committed input script played from the main menu up to one of its
// screenshots, then frame by frame through a stretch of play: what the level
// benches time.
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
#include "platform/services/services.h"

namespace levelbench {

constexpr double kFrame = 1.0 / 60;
constexpr glm::ivec2 kScreen{540, 960};

// A level's script and the seed whose order of the day proposes the level.
struct LevelScript {
    const char* file;
    int seed;
};

// A stretch of the script: from `after` frames past its screenshot `shot`, for `length` frames.
struct Stretch {
    const char* shot;
    int after;
    int length;
};
// The game at the start of a stretch, and the frames it has left.
class LevelRun {
  public:
    LevelRun(const LevelScript& level, const Stretch& stretch) : shot_(stretch.shot) {
        engine::EngineOptions options;
        options.seed = level.seed;
        options.echoLog = false;
        options.screen = {kScreen.x, kScreen.y};
        engine_ = std::make_unique<engine::Engine>(options);
        services_ = std::make_unique<engine::Services>(*engine_);
        surface_ = std::make_unique<engine::HeadlessSurface>(kScreen);
        const auto scenes = engine::Assets::instance().assetDir() / "scenes" / "build.json";
        engine_->scenes().setBuildList(engine::SceneLoader::readBuildList(scenes));
        engine_->scenes().setLoader(engine::SceneLoader::managerLoader());
        engine_->scenes().openNow(*engine_->scenes().buildIndexOf("MainMenu"));

        std::string error;
        const auto file =
            engine::Assets::instance().assetDir().parent_path() / "tests" / "scripts" / level.file;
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
        if (draw) surface_->draw(engine_->scenes());
        --left_;
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<app::InputScript> script_;
    std::unique_ptr<engine::HeadlessSurface> surface_;
    std::string shot_;
    bool reached_ = false;
    int left_ = 0;
};

inline void PlayStretch(benchmark::State& state, const LevelScript& level, const Stretch& stretch,
                        bool draw) {
    std::unique_ptr<LevelRun> run;
    for (auto _ : state) {
        if (!run || run->done()) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<LevelRun>(level, stretch);
            state.ResumeTiming();
        }
        run->frame(draw);
    }
}

}  // namespace levelbench

// The makeover's heaviest frame: the hands massaging the cream into the mask.
// Each physics step starts a one-second fade on the four cream dots and on the
// mask, without stopping the earlier ones, so about 250 fades run at once;
// the face also closes the eyes and hides its hint every step. Measured on a
// small scene built here (the engine frame alone) and on the real level
// scene, updated and drawn headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "interaction/my_drag_script.h"
#include "levels/makeover/complete_make_over_manager.h"
#include "levels/makeover/makeover_face_care.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/fx/animation_player.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/headless_surface.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "shell/stored_keys.h"

namespace {

using engine::GameObject;

struct MassageScene {
    MassageScene() : engine(options()) {
        canvas = &GameObject::create(scene(), "Canvas");
        canvas->addComponent<engine::Canvas>();
        level = &rect("Level", {1, 1}).addComponent<game::CompleteMakeOverManager>();
        GameObject& character = rect("Character", {10, 10});
        level->Character = &character;
        GameObject& eye = rect("Eye", {420, 160}, {0, 100}, &character);
        eye.addComponent<engine::AnimationPlayer>();
        level->Ob_Eye = &eye;
        level->Ob_EyeOpen = &rect("EyeOpen", {420, 160}, {}, &eye);
        level->Ob_EyeClose = &rect("EyeClose", {420, 160}, {}, &eye);

        GameObject& faceObject = rect("Face", {440, 540}, {}, &character);
        faceObject.addComponent<engine::BoxCollider2D>().size = {440, 540};
        face = &faceObject.addComponent<game::CMOPh1Face>();
        face->CMOM = level;
        face->img_bubbles = &layer("Bubbles", faceObject);
        face->img_dirt = &layer("Dirt", faceObject);
        face->img_Mask = &layer("Mask", faceObject);
        face->Ob_indica = &rect("FaceHint", {110, 126});
        for (int i = 0; i < 4; ++i)
            face->img_Cream.push_back(&layer("Cream" + std::to_string(i), faceObject));

        // The hands, held over the face.
        GameObject& hands = rect("Hands", {300, 240});
        hands.setTag("Collision_ob_5");
        hands.addComponent<engine::Image>();
        hands.addComponent<engine::CanvasGroup>();
        hands.addComponent<engine::BoxCollider2D>().size = {280, 220};
        level->HandDrag = &hands;
        level->HandTool = &rect("HandTool", {300, 140});
        level->Ob_Timer = &rect("Timer", {280, 320});
        level->img_InnerWatch = &layer("Dial", *level->Ob_Timer);
    }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    engine::Scene& scene() { return engine.scenes().activeScene(); }
    GameObject& rect(const std::string& name, glm::vec2 size, glm::vec2 at = {},
                     GameObject* parent = nullptr) {
        GameObject& go =
            GameObject::create(scene(), name, &(parent ? parent : canvas)->transform());
        go.transform().setSizeDelta(size);
        go.transform().setAnchoredPosition(at);
        return go;
    }
    engine::Image& layer(const std::string& name, GameObject& parent) {
        return rect(name, {1000, 1200}, {}, &parent).addComponent<engine::Image>();
    }

    engine::Engine engine;
    GameObject* canvas = nullptr;
    game::CompleteMakeOverManager* level = nullptr;
    game::CMOPh1Face* face = nullptr;
};

void MassageFrame(benchmark::State& state) {
    MassageScene s;
    // Two seconds in: the fades of the last second all run (the massage takes 20 s).
    for (int i = 0; i < 120; ++i) s.engine.frame(1.0 / 60);
    for (auto _ : state) s.engine.frame(1.0 / 60);
    state.counters["mask"] = s.face->mask();
    state.counters["tweens"] = static_cast<double>(s.engine.tweens().activeCount());
}
BENCHMARK(MassageFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The level scene with the makeover, the cream spread and the hands held on
// the face: what the player's device draws during the massage.
struct LevelScene {
    static constexpr float kFrame = 1.0f / 60.0f;
    inline static const std::string kLevel = "Canvas/Levels/Makeover/";

    explicit LevelScene(glm::ivec2 screen) {
        engine::Screen::setSize(screen.x, screen.y);
        dataDir = std::filesystem::temp_directory_path() /
                  ("makeover_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        engine::EngineOptions o;
        o.dataDir = dataDir;
        o.echoLog = false;
        engine = std::make_unique<engine::Engine>(o);
        const auto build = engine::Assets::instance().assetDir() / "scenes" / "build.json";
        engine->scenes().setBuildList(engine::SceneLoader::readBuildList(build, nullptr));
        engine->scenes().setLoader(engine::SceneLoader::managerLoader());
    }
    ~LevelScene() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    GameObject& object(const std::string& path) {
        GameObject* found = engine->scenes().activeScene().find(kLevel + path);
        if (!found) throw std::runtime_error("no " + path + " in the level scene");
        return *found;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    // Skips the washing: the face open, the character zoomed, the hands on it.
    void openAndMassage() {
        game::keys::OrderIndex.write(5);
        engine->scenes().openNow(*engine->scenes().buildIndexOf("GamePlay"));
        frames(2);
        GameObject& face = object("Stage/Character/Face");
        face.getComponent<engine::Collider2D>()->setEnabled(true);
        object("Stage/Character").transform().setLocalScale({1.2f, 1.2f, 1.0f});
        GameObject& hands = object("Phase1/HandDrag");
        hands.setActive(true);
        object("Phase1/HandTool").setActive(true);
        hands.transform().setPosition(face.transform().position());
        frames(120);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
};

void MassageFrameDrawn(benchmark::State& state) {
    const glm::ivec2 screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    LevelScene level(screen);
    engine::HeadlessSurface surface(screen);
    if (!surface.ready()) {
        state.SkipWithError(surface.error().c_str());
        return;
    }
    level.openAndMassage();
    for (auto _ : state) {
        level.engine->frame(LevelScene::kFrame);
        surface.draw(level.engine->scenes());
    }
    state.counters["mask"] =
        level.object("Stage/Character/Face").getComponent<game::CMOPh1Face>()->mask();
    state.counters["tweens"] = static_cast<double>(level.engine->tweens().activeCount());
}
BENCHMARK(MassageFrameDrawn)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

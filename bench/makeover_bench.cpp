// The makeover's heaviest frame: the hands massaging the cream into the mask.
// Each physics step starts a one-second fade on the four cream dots and on the
// mask, without stopping the earlier ones, so about 250 fades run at once;
// the face also closes the eyes and hides its hint every step.
#include <benchmark/benchmark.h>

#include <string>

#include "interaction/my_drag_script.h"
#include "levels/makeover/complete_make_over_manager.h"
#include "levels/makeover/makeover_face_care.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/fx/animation_player.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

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

}  // namespace

BENCHMARK_MAIN();

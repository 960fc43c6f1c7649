// The heaviest frame of face mask one: the player paints the mask on the
// customer's face. Each frame the brush stroke rubs the scratch surface
// (Restore mode, the level's brush and cell size), the erase progress is
// reported, and the face with the half-painted mask is drawn headless.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/render/headless_surface.h"
#include "platform/scratch/erase_progress.h"
#include "platform/scratch/scratch_card.h"
#include "platform/scratch/scratch_card_image.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

// The level's phase-4 face: backdrop, customer and the mask surface over it.
struct MaskScene {
    engine::Engine engine{quiet()};
    engine::ScratchCard* card = nullptr;
    float reported = 0.0f;
    int step = 0;

    MaskScene() {
        auto& scene = engine.scenes().activeScene();
        auto& root = engine::GameObject::create(scene, "Canvas");
        root.addComponent<engine::Canvas>();
        auto add = [&](const char* name, glm::vec2 size,
                       const char* sprite) -> engine::GameObject& {
            auto& go = engine::GameObject::create(scene, name, &root.transform());
            go.transform().setSizeDelta(size);
            if (sprite)
                go.addComponent<engine::Image>().sprite = engine::Assets::instance().sprite(sprite);
            return go;
        };
        add("Backdrop", {1080, 1920}, "face_mask_one/bg_spa.svg");
        add("Face", {900, 1100}, "face_mask_one/customer.svg");
        auto& mask = add("Mask", {900, 1100}, nullptr);
        mask.addComponent<engine::ScratchCardImage>().raycastTarget = false;
        card = &mask.addComponent<engine::ScratchCard>();
        card->Mode = engine::ScratchMode::Restore;
        card->sprite = engine::Assets::instance().sprite("face_mask_one/mask_kiwi.svg");
        card->BrushSize = 70;
        card->CellSize = 12;
        auto& progress = mask.addComponent<engine::EraseProgress>();
        progress.Card = card;
        progress.OnProgress.addListener([this](float p) { reported = p; });
        engine.frame(1.0 / 60.0);
        card->FillInstantly();
    }

    // One frame of brush movement: a zig-zag over the face, starting over
    // on a fresh surface when the mask is nearly painted.
    void paintFrame() {
        if (step > 0 && step % 240 == 0) card->FillInstantly();
        const float t = static_cast<float>(step++);
        auto at = [](float s) {
            return glm::vec2(270.0f + 130.0f * std::sin(s * 0.21f),
                             260.0f + 3.5f * std::fmod(s, 120.0f));
        };
        card->ScratchAt(at(t), at(t + 1.0f));
        engine.frame(1.0 / 60.0);
    }
};

void PaintingFrame(benchmark::State& state) {
    engine::Screen::setSize(540, 960);
    MaskScene scene;
    engine::HeadlessSurface surface({540, 960});
    for (auto _ : state) {
        scene.paintFrame();
        surface.draw(scene.engine.scenes());
    }
    benchmark::DoNotOptimize(scene.reported);
}

void StrokeAndProgressOnly(benchmark::State& state) {
    engine::Screen::setSize(540, 960);
    MaskScene scene;
    for (auto _ : state) scene.paintFrame();
    benchmark::DoNotOptimize(scene.reported);
}

}  // namespace

BENCHMARK(PaintingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StrokeAndProgressOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

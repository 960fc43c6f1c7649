// What the eye-shadow level's heaviest frames cost, played from the main menu
// by its own input script (seed 3) as a player's finger would: the engine's
// update alone, and the update with the headless software render at
// 540 x 960. Two stretches of play are the heaviest: rubbing the colour
// piece over the grater (particles, the piece's animation, the grater's
// checks: the most update work) and painting the eyes with the bud (the
// large face pictures: the most drawing).
#include <benchmark/benchmark.h>

#include "level_stretch.h"

namespace {

using levelbench::PlayStretch;
using levelbench::Stretch;

constexpr levelbench::LevelScript kLevel{"eye_shadow_level.jsonl", 3};
// The rub starts as the colour is chosen; the second half of the left eye's
// strokes and the move over to the right eye follow the "left-eye" shot.
constexpr Stretch kGrating{"colour-chosen", 30, 240};
constexpr Stretch kPainting{"left-eye", 0, 120};

void Grating(benchmark::State& state) {
    PlayStretch(state, kLevel, kGrating, false);
}
void GratingWithRender(benchmark::State& state) {
    PlayStretch(state, kLevel, kGrating, true);
}
void Painting(benchmark::State& state) {
    PlayStretch(state, kLevel, kPainting, false);
}
void PaintingWithRender(benchmark::State& state) {
    PlayStretch(state, kLevel, kPainting, true);
}

BENCHMARK(Grating)->Unit(benchmark::kMicrosecond);
BENCHMARK(GratingWithRender)->Unit(benchmark::kMillisecond);
BENCHMARK(Painting)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintingWithRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

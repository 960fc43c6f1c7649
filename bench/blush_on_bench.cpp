// What the blush-on level's heaviest frames cost, played from the main menu
// by its own input script (seed 16) as a player's finger would: the engine's
// update alone, and the update with the headless software render at
// 540 x 960. Two stretches of play are the heaviest: brushing the cheeks
// (a trigger stay and a fresh blush fade every physics step, the brush's
// drag: the most update work) and the step from the filled compact to the
// blush phase (the full-screen flash over the sparks while the face and its
// table come in: the most drawing).
#include <benchmark/benchmark.h>

#include "level_stretch.h"

namespace {

using levelbench::PlayStretch;
using levelbench::Stretch;

constexpr levelbench::LevelScript kLevel{"blush_on_level.jsonl", 16};
// Four seconds of strokes over the cheeks, and the second from the tap on
// the filled compact's next button on.
constexpr Stretch kBrushing{"brushing", 0, 240};
constexpr Stretch kToBlushPhase{"compact-done", 0, 60};

void Brushing(benchmark::State& state) {
    PlayStretch(state, kLevel, kBrushing, false);
}
void BrushingWithRender(benchmark::State& state) {
    PlayStretch(state, kLevel, kBrushing, true);
}
void ToBlushPhase(benchmark::State& state) {
    PlayStretch(state, kLevel, kToBlushPhase, false);
}
void ToBlushPhaseWithRender(benchmark::State& state) {
    PlayStretch(state, kLevel, kToBlushPhase, true);
}

BENCHMARK(Brushing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BrushingWithRender)->Unit(benchmark::kMillisecond);
BENCHMARK(ToBlushPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToBlushPhaseWithRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// What saving progress costs a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/store/store.h"

namespace {

// Times commits with and without new writes, one integer read and a reopening, on a store filled
// with 200 values. Each benchmark builds its own saved game, so none sees another's writes. The
// store file lives in a temporary folder that is deleted along with its owner.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "atelier-store-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path prefs() const { return path_ / "prefs.sqlite3"; }

  private:
    std::filesystem::path path_;
};

// A store already holding a typical amount of saved progress.
struct SavedGame {
    SavedGame() : store(dir.prefs(), log) {
        log.setEcho(false);
        for (int i = 0; i < 200; ++i) store.setInt("level" + std::to_string(i) + "Stars", i % 4);
        store.commitFrame();
    }
    // Member order matters: the store is built last from the folder and log, and destroyed first,
    // before the folder is removed.
    ScratchDir dir;
    engine::Log log;
    engine::Store store;
};

void FrameThatWroteNothing(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) game.store.commitFrame();
}
BENCHMARK(FrameThatWroteNothing);

void FrameThatWrote(benchmark::State& state) {
    SavedGame game;
    // Counts on across frames, so each write carries a value not used before in the loop.
    int coins = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            game.store.setInt("level" + std::to_string(i) + "Stars", ++coins);
        game.store.commitFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameThatWrote)->Arg(1)->Arg(20)->Arg(200);

void ReadSavedInt(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.store.getInt("level150Stars"));
}
BENCHMARK(ReadSavedInt);

void OpenSavedGame(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        // The original store stays open meanwhile; closing the second one is timed too.
        engine::Store reopened(game.dir.prefs(), game.log);
        benchmark::DoNotOptimize(reopened.getInt("level1Stars"));
    }
}
BENCHMARK(OpenSavedGame);

}  // namespace

BENCHMARK_MAIN();

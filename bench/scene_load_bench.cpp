// What reading a large scene file costs: a generated scene of about 2 000
// objects with the widgets, areas, event lists and designer tweens a level
// scene holds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"

namespace {

using nlohmann::json;

// Builds a scene tree as JSON, writes it to a temporary folder and times two ways of bringing it
// in: a direct load into a fresh scene and a full change through the engine's scene manager. The
// JSON depends only on the indexes, so each run reads the same content. Both benchmarks create the
// fixture first, because it writes the file and points the shared asset root at its folder. The
// fixture then outlives the engine and restores the previous root at the end.
constexpr int kPanels = 40;
constexpr int kItemsPerPanel = 49;  // with the panels and the canvas: 2 001 objects

// Size and position come from remainders of i, which keeps x within -440 to 440 and y within -840
// to 840. For i = 10 the size is 123 by 90 and the position is (-330, 560).
json rect(int i) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"pivot", {0.5, 0.5}},
            {"size", {120 + i % 7, 90 + i % 5}},
            {"anchored", {(i % 9) * 110 - 440, (i % 13) * 140 - 840}}};
}

// The remainder of i by 5 picks one of five kinds, so a panel of 49 holds ten each of the first
// four and nine of the last.
json item(int panel, int i) {
    const std::string name = "Item" + std::to_string(i);
    // Adding the count before the remainder wraps both ends: k = -1 gives Item48 and k = 49 gives
    // Item0.
    const auto itemPath = [panel](int k) {
        return "Canvas/Panel" + std::to_string(panel) + "/Item" +
               std::to_string((k + kItemsPerPanel) % kItemsPerPanel);
    };
    const std::string sibling = itemPath(i + 1);
    json o = rect(i);
    o["name"] = name;
    json components = json::array();
    switch (i % 5) {
        case 0:
            components.push_back({{"type", "Image"},
                                  {"sprite", "bench/item.svg"},
                                  {"color", {1, 0.8, 0.9, 1}},
                                  {"fillAmount", 0.5}});
            break;
        case 1:
            components.push_back({{"type", "Image"}, {"sprite", "bench/button.svg"}});
            // Neighbours have known kinds: for Item1 the first call hides the text Item2, and the
            // second reaches Item0, which does have an Image. json::array keeps the list of calls
            // an array whatever its elements look like.
            components.push_back(
                {{"type", "Button"},
                 {"onClick",
                  json::array({{{"target", sibling}, {"call", "SetActive"}, {"arg", false}},
                               {{"target", itemPath(i - 1)},
                                {"component", "Image"},
                                {"call", "SetNativeSize"}}})}});
            break;
        case 2:
            components.push_back(
                {{"type", "Text"}, {"text", "Order " + std::to_string(i)}, {"fontSize", 42}});
            break;
        case 3:
            // i % 5 is 3 in this case, so the tag is Collision_ob_5.
            o["tag"] = "Collision_ob_" + std::to_string(2 + i % 5);
            components.push_back({{"type", "BoxCollider2D"}, {"size", {100, 80}}});
            break;
        case 4:
            // The object starts inactive and its tween does not autoplay; the completion call
            // names the next item, such as Item5 for Item4.
            o["active"] = false;
            components.push_back(
                {{"type", "DesignerTween"},
                 {"id", "In"},
                 {"kind", "scale"},
                 {"useFrom", true},
                 {"from", {0, 0, 1}},
                 {"to", {1, 1, 1}},
                 {"duration", 0.4},
                 {"ease", "OutBack"},
                 {"autoplay", false},
                 {"onComplete",
                  json::array({{{"target", sibling}, {"call", "SetActive"}, {"arg", true}}})}});
            break;
    }
    o["components"] = components;
    return o;
}

// Assembled from the leaves up, since each push or assignment stores a copy: a panel must have its
// children before it is added.
json bigScene() {
    json panels = json::array();
    for (int p = 0; p < kPanels; ++p) {
        json items = json::array();
        for (int i = 0; i < kItemsPerPanel; ++i) items.push_back(item(p, i));
        json panel = rect(p);
        panel["name"] = "Panel" + std::to_string(p);
        panel["children"] = items;
        panels.push_back(panel);
    }
    return {{"objects", json::array({{{"name", "Canvas"},
                                      {"size", {1080, 1920}},
                                      {"components", json::array({{{"type", "Canvas"}}})},
                                      {"children", panels}}})}};
}

// A scratch folder with the scene file and the two sprites it names.
class Fixture {
  public:
    Fixture() {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "atelier-scene-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(dir_ / "sprites/bench");
        const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">)"
                          R"(<rect width="120" height="90" rx="20" fill="#F8BBD0"/></svg>)";
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before a benchmark opens them.
        std::ofstream(dir_ / "sprites/bench/item.svg") << svg;
        std::ofstream(dir_ / "sprites/bench/button.svg") << svg;
        std::ofstream(file()) << bigScene().dump(1);
        // Read before setRoots replaces it; the sound folder is passed back unchanged here and in
        // the destructor.
        previousAssets_ = engine::Assets::instance().assetDir();
        engine::Assets::instance().setRoots(dir_, engine::Assets::instance().soundDir());
    }
    ~Fixture() {
        engine::Assets::instance().setRoots(previousAssets_, engine::Assets::instance().soundDir());
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path file() const { return dir_ / "big.json"; }

  private:
    std::filesystem::path dir_;
    std::filesystem::path previousAssets_;
};

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

// Reading, parsing and building the scene; its teardown is not counted.
void SceneLoad(benchmark::State& state) {
    Fixture fixture;
    engine::Engine engine(quiet());
    size_t objects = 0;
    for (auto _ : state) {
        auto scene = std::make_unique<engine::Scene>("Big", 0);
        const auto result = engine::SceneLoader::loadFile(*scene, fixture.file());
        // The first load error marks the benchmark as failed, and the loop must be left by hand
        // after SkipWithError.
        if (!result.errors.empty()) {
            state.SkipWithError(result.errors.front().c_str());
            break;
        }
        objects = scene->objectCount();
        state.PauseTiming();
        // Reset explicitly while the timer is paused; left to the end of the loop body, the
        // destruction would be timed. The object count has to be taken before this.
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["fileKiB"] =
        static_cast<double>(std::filesystem::file_size(fixture.file())) / 1024;
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMillisecond);

// A whole scene change as the game makes it: the old copy of the scene torn
// down, the file read, the new one built and gone live.
void SceneChange(benchmark::State& state) {
    Fixture fixture;
    engine::Engine engine(quiet());
    engine.scenes().setBuildList({{"Big", fixture.file()}});
    engine.scenes().setLoader(engine::SceneLoader::managerLoader());
    // An untimed first opening, so that the first measured change already has a copy of the scene
    // to replace.
    engine.scenes().openNow(0);
    for (auto _ : state) engine.scenes().openNow(0);
    state.counters["objects"] = static_cast<double>(engine.scenes().activeScene().objectCount());
}
BENCHMARK(SceneChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

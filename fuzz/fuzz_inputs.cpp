#include "fuzz/fuzz_inputs.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/data/assets.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_loader.h"

namespace fuzz {

namespace {

constexpr double kFrame = 1.0 / 60;
// Long enough for a tap, a short drag and a check; short enough for
// thousands of inputs a second.
constexpr int kScriptFrames = 90;

// Where a played script's dumps go: a folder of this process's own, made
// private by mkdtemp and removed at exit.
class OutputDir {
  public:
    OutputDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "atelier-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~OutputDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& outputDir() {
    static const OutputDir dir;
    return dir.path();
}

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

// Each input names its own sprites and clips: forget them between inputs so
// the caches do not grow through a long run.
void forgetAssets() {
    auto& assets = engine::Assets::instance();
    assets.setRoots(assets.assetDir(), assets.soundDir());
}

const char* const kScriptScene = R"({"objects": [
  {"name": "Canvas", "size": [1080, 1920], "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "size": [300, 120], "components": [
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Label", "anchored": [0, 300], "size": [300, 80], "components": [
      {"type": "Text", "text": "waiting"}]}]}]})";

}  // namespace

void loadScene(std::string_view text) {
    const nlohmann::json data = engine::parseDesignerJson(text);
    if (data.is_discarded()) return;
    engine::Engine engine(quiet());
    engine::Scene scratch("Fuzz", -1);
    engine::SceneLoader::loadJson(scratch, data, "fuzz.json", {}, engine::SceneLoader::Mode::Check);
    forgetAssets();
}

void playInputScript(std::string_view text) {
    std::string error;
    auto script = app::InputScript::parse(std::string(text), "fuzz.jsonl", error);
    if (!script) return;
    engine::Engine engine(quiet());
    engine::SceneLoader::loadJson(engine.scenes().activeScene(),
                                  nlohmann::json::parse(kScriptScene), "script_scene.json");
    script->setHooks({[](const std::string&) { return true; }, outputDir()});
    for (int frame = 0; frame < kScriptFrames; ++frame) {
        script->step(kFrame);
        if (script->failed() || script->quitRequested()) break;
        if (script->finished() && !script->inputPending()) break;
        engine.frame(kFrame);
    }
    forgetAssets();
}

}  // namespace fuzz

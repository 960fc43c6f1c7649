#pragma once

#include <fstream>

#include "../scenes/scene_fixture.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "rewards/coin_manager.h"
#include "shell/level_manager.h"
#include "shell/stored_keys.h"

namespace test {

// The game's own scenes from the build list, opened by name as the game
// opens them, with the coin manager of the first scene when a test asks.
struct FlowFixture : SceneFixture {
    FlowFixture() {
        std::string error;
        auto entries = engine::SceneLoader::readBuildList(
            std::string(ATELIER_ASSET_DIR) + "/scenes/build.json", &error);
        EXPECT_FALSE(entries.empty()) << error;
        engine.scenes().setBuildList(std::move(entries));
        engine.scenes().setLoader(engine::SceneLoader::managerLoader());
    }

    static nlohmann::json readJson(const std::string& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    static nlohmann::json sceneFile(const std::string& file) {
        return readJson(std::string(ATELIER_ASSET_DIR) + "/scenes/" + file);
    }

    // The coin manager as the first scene holds it; it survives what follows.
    game::CoinManager& addCoinManager() {
        load(readJson(std::string(ATELIER_TEST_DIR) + "/rewards/coin_manager_scene.json"),
             "Consent");
        frames(1);
        return *game::CoinManager::instance();
    }

    // Opens a scene of the build list the way the game does (at the end of a frame).
    void open(const std::string& name) {
        engine.scenes().loadScene(name);
        frames(1);
    }

    // Opens the level scene on level `index` (the stored order) and ends it
    // through the level frame, as the level's last Finish button does, so
    // the completion screen runs for real whichever level that is.
    void finishLevel(int index = 0) {
        game::keys::OrderIndex.write(index);
        open("GamePlay");
        frames(1);
        game::LevelManager* frame = game::LevelManager::instance();
        ASSERT_TRUE(frame && frame->openLevel()) << "level " << index << " did not open";
        frame->FinishLevel();
        ASSERT_TRUE(active("Canvas/CompletionPanel"));
    }

    float fill(const std::string& path) { return component<engine::Image>(path).fillAmount; }
    int coins() { return game::keys::Coins.read(); }
};

}  // namespace test

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/scene_loader.h"
#include "probe.h"

using engine::GameObject;

namespace {

struct SceneManagerTest : ::testing::Test, test::EngineFixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("atelier-scenes-" + std::to_string(::getpid()));
    SceneManagerTest() {
        std::filesystem::create_directories(dir);
        write("menu.json", R"({"objects": [{"name": "Menu", "components": [{"type": "test::Probe", "label": "menu"}]}]})");
        write("level.json", R"({"objects": [{"name": "Level"}]})");
        write("broken.json", R"({"objects": [ {"name": )");
        engine.scenes().setBuildList({{"Consent", dir / "level.json"},
                                      {"MainMenu", dir / "menu.json"},
                                      {"GamePlay", dir / "level.json"},
                                      {"Broken", dir / "broken.json"}});
        engine.scenes().setLoader(engine::SceneLoader::managerLoader());
    }
    ~SceneManagerTest() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(SceneManagerTest, ChangeHappensAtTheEndOfTheFrame) {
    engine.scenes().loadScene("MainMenu");
    EXPECT_EQ(engine.scenes().activeSceneName(), "");
    engine.frame(0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "MainMenu");
    EXPECT_NE(scene().find("Menu"), nullptr);
    EXPECT_EQ(scene().buildIndex(), 1);
}

TEST_F(SceneManagerTest, NamesMatchWithoutRegardToCase) {
    engine.scenes().loadScene("Gameplay");
    engine.frame(0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "GamePlay");
}

TEST_F(SceneManagerTest, UnknownSceneLogsOneLineAndChangesNothing) {
    engine.scenes().loadScene(1);
    engine.frame(0.1);
    const size_t before = engine.log().lines().size();
    engine.scenes().loadScene("NoSuchScene");
    engine.scenes().loadScene(42);
    engine.frame(0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "MainMenu");
    ASSERT_EQ(engine.log().lines().size(), before + 2);
    EXPECT_TRUE(engine.log().contains("'NoSuchScene' couldn't be loaded"));
}

TEST_F(SceneManagerTest, OldSceneIsDestroyedAndSurvivorsKept) {
    GameObject& keeper = GameObject::create(scene(), "Keeper");
    keeper.dontDestroyOnLoad();
    engine.scenes().loadScene("MainMenu");
    engine.frame(0.1);
    engine.frame(0.1);  // the menu's behaviour starts
    test::Probe::journal().clear();
    engine.scenes().loadScene("GamePlay");
    engine.frame(0.1);
    EXPECT_EQ(test::Probe::journal(), (std::vector<std::string>{"menu:OnDisable", "menu:OnDestroy"}));
    EXPECT_NE(engine.scenes().persistentScene().find("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, AnUnreadableSceneOpensEmptyWithOneDesignerError) {
    engine.scenes().loadScene("Broken");
    engine.frame(0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Broken");
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_TRUE(engine.log().contains("broken.json: malformed JSON"));
}

}  // namespace

/*
 * Changes scenes in a running engine, from JSON files in a temporary directory and from functions
 * that build a scene in code. loadScene just asks for a change, which the next frame carries out,
 * so the tests run a frame before they look; openBuilt has replaced the scene by the time it
 * returns. They check which objects, references and sequences outlast the change, and what an
 * unknown or unreadable scene leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/scene_loader.h"
#include "probe.h"

using engine::GameObject;

namespace {

struct SceneManagerTest : ::testing::Test, test::EngineFixture {
    // The process id keeps test runs that go on side by side out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("atelier-scenes-" + std::to_string(::getpid()));
    SceneManagerTest() {
        std::filesystem::create_directories(dir);
        write(
            "menu.json",
            R"({"objects": [{"name": "Menu", "components": [{"type": "test::Probe", "label": "menu"}]}]})");
        write("level.json", R"({"objects": [{"name": "Level"}]})");
        // Breaks off in the middle of an object, so the file opens but cannot be parsed.
        write("broken.json", R"({"objects": [ {"name": )");
        // The position in this list is the build index, counted from 0, so MainMenu is 1. Two
        // names may share one file, as Consent and GamePlay do.
        engine.scenes().setBuildList({{"Consent", dir / "level.json"},
                                      {"MainMenu", dir / "menu.json"},
                                      {"GamePlay", dir / "level.json"},
                                      {"Broken", dir / "broken.json"}});
        engine.scenes().setLoader(engine::SceneLoader::managerLoader());
    }
    ~SceneManagerTest() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }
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
    // The name comes back as the list spells it, not as the caller wrote it.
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
    // One line for the unknown name and one for 42, which is beyond the list's four entries.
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
    // level.json holds no probe, so what the old menu writes on its way out is all the journal can
    // contain.
    EXPECT_EQ(test::Probe::journal(),
              (std::vector<std::string>{"menu:OnDisable", "menu:OnDestroy"}));
    EXPECT_NE(engine.scenes().persistentScene().find("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, AnUnreadableSceneOpensEmptyWithOneDesignerError) {
    engine.scenes().loadScene("Broken");
    engine.frame(0.1);
    // The change itself still goes through: the scene is active under its own name and just has no
    // objects.
    EXPECT_EQ(engine.scenes().activeSceneName(), "Broken");
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_TRUE(engine.log().contains("broken.json: malformed JSON"));
}

// Survives scene changes and keeps counting on a sequence of its own.
struct Ticker : engine::Behaviour {
    int ticks = 0;
    engine::Ref<GameObject> watched;
    engine::Task tick() {
        for (;;) {
            co_await engine::WaitForSeconds(0.1);
            ++ticks;
        }
    }
    void Start() override { StartCoroutine(tick()); }
};

struct SurvivorTest : ::testing::Test, test::EngineFixture {};

TEST_F(SurvivorTest, SurvivorsKeepTheirSequencesWhileTheOldSceneGoesWithItsOwn) {
    Ticker* survivor = nullptr;
    Ticker* local = nullptr;
    engine.scenes().openBuilt("Menu", [&](engine::Scene& s) {
        GameObject& keeper = GameObject::create(s, "Keeper");
        survivor = &keeper.addComponent<Ticker>();
        local = &GameObject::create(s, "Panel").addComponent<Ticker>();
        survivor->watched = &local->gameObject();
    });
    survivor->gameObject().dontDestroyOnLoad();
    // Four frames make three ticks: the first runs Start, which begins the wait, and each of the
    // other three completes 0.1 s. The three frames after the scene change then take the count
    // from 3 to 6 without a gap.
    for (int i = 0; i < 4; ++i) engine.frame(0.1);
    ASSERT_EQ(survivor->ticks, 3);
    // After the next openBuilt the plain pointer local must not be followed, so the test asks this
    // reference instead.
    engine::Ref<Ticker> localRef(local);

    engine.scenes().openBuilt("Level", [](engine::Scene& s) { GameObject::create(s, "Board"); });
    EXPECT_FALSE(localRef);
    EXPECT_FALSE(survivor->watched);  // a reference into the old scene reads empty
    for (int i = 0; i < 3; ++i) engine.frame(0.1);
    EXPECT_EQ(survivor->ticks, 6);
    // The one left is the survivor's; the panel's sequence ended with its object.
    EXPECT_EQ(engine.scheduler().sequenceCount(), 1u);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Level");
    EXPECT_EQ(&survivor->gameObject().scene(), &engine.scenes().persistentScene());
}

}  // namespace

/*
 * Drives the game's scenes the way a player would and checks where each path ends: splash to menu,
 * the loading scene to its target, the menu and level buttons, and the settings panel. Scenes hand
 * each other data only through stored keys, chiefly the target scene and the chosen level, so a
 * test writes these before opening the scene that reads them. A scene change takes effect at the
 * end of a frame, which is why a frame is run before the scene name is checked.
 */
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/slider.h"
#include "rewards/completation_manager.h"
#include "shell/game_play.h"
#include "shell/level_manager.h"
#include "shell/scene_transitions.h"

using game::keys::OrderIndex;
using game::keys::Scene;

namespace {

struct SceneFlowTest : ::testing::Test, test::FlowFixture {};

// The checks fall at about 2.5, 4.9 and 5.1 seconds, so the change is pinned to within a tenth of
// a second on either side of five.
TEST_F(SceneFlowTest, SplashFillsForFiveSecondsThenOpensTheMainMenu) {
    open("Splash");
    seconds(2.5);
    EXPECT_NEAR(fill("Canvas/LoadingBar/Fill"), 0.5f, 0.02f);
    seconds(2.4);
    EXPECT_EQ(sceneName(), "Splash");
    seconds(0.2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

// The pauses add up to 0.4, 0.6, 5.3 and 5.6 seconds: just before and after the target is read,
// then just before and after it is opened.
TEST_F(SceneFlowTest, LoadingReadsTheTargetAfterHalfASecondAndOpensItAfterFiveAndAHalf) {
    Scene.write("GamePlay");
    open("Loading");
    auto& loading = component<game::Loading>("Loading");
    seconds(0.4);
    // The component still holds an empty target here although the key was written before the scene
    // opened.
    EXPECT_EQ(loading.Scene, "");
    seconds(0.2);
    EXPECT_EQ(loading.Scene, "GamePlay");
    seconds(4.7);
    EXPECT_EQ(sceneName(), "Loading");
    seconds(0.3);
    EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(SceneFlowTest, LoadingWithATargetThatNamesNoSceneFallsBackToTheMainMenu) {
    Scene.write("NoSuchScene");
    open("Loading");
    seconds(5.6);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_TRUE(logged("no scene named 'NoSuchScene'"));
}

// Every path into the loading scene writes its target under "Scene" first.
TEST_F(SceneFlowTest, EveryWayIntoLoadingWritesTheTargetFirst) {
    // One way into the loading scene: the scene it starts from, the action that leaves it, and the
    // target that action has to store.
    struct Case {
        const char* label;
        const char* scene;
        std::function<void(SceneFlowTest&)> act;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"menu play button", "MainMenu", [](SceneFlowTest& t) { t.tap("Canvas/PlayButton"); },
         "GamePlay"},
        {"level home button", "GamePlay", [](SceneFlowTest& t) { t.tap("Canvas/Shell/Home"); },
         "MainMenu"},
        {"settings menu button", "GamePlay",
         [](SceneFlowTest& t) {
             t.tap("Canvas/Shell/Settings");
             t.tap("Canvas/SettingsPanel/Panel/Home");
         },
         "MainMenu"},
        {"completion continue", "GamePlay",
         [](SceneFlowTest& t) {
             // Calls the continue step directly on the panel's component, so no level has to be
             // finished first.
             t.component<game::CompletationManager>("Canvas/CompletionPanel").NextWorking();
         },
         "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        open(c.scene);
        // Written after the scene is up, so the check below can pass only if the action itself
        // replaces it.
        Scene.write("stale");
        c.act(*this);
        // Checked before the frame that changes the scene, because the loading scene relies on the
        // target being there already.
        EXPECT_EQ(Scene.read(), c.target);
        frames(1);
        EXPECT_EQ(sceneName(), "Loading");
    }
}

TEST_F(SceneFlowTest, TheLevelSceneOpensTheStoredLevelUnderEitherName) {
    // The order of this list is the stored level index: 0 is Lipstick, 3 is FaceMaskOne.
    const std::vector<std::string> roots = {"Lipstick",    "BlushOn",     "EyeShadow",
                                            "FaceMaskOne", "FaceMaskTwo", "Makeover"};
    for (const char* name : {"GamePlay", "Gameplay"}) {
        for (int chosen = 0; chosen < 6; ++chosen) {
            SCOPED_TRACE(std::string(name) + " level " + std::to_string(chosen));
            OrderIndex.write(chosen);
            open(name);
            frames(1);
            // Looks at all six roots, so a second level left on beside the chosen one also fails.
            for (int i = 0; i < 6; ++i) EXPECT_EQ(active("Canvas/Levels/" + roots[i]), i == chosen);
        }
    }
}

TEST_F(SceneFlowTest, NoStoredLevelOrTheEffectsOnlyFlagLeaveTheRootsAsDesigned) {
    // No level has been stored yet, and the absent key must not be taken for level 0, which would
    // switch on Lipstick.
    open("GamePlay");
    frames(1);
    EXPECT_FALSE(active("Canvas/Levels/Lipstick"));

    OrderIndex.write(2);
    // Edits the data of the scene's first object, whose first component is the level manager;
    // moving it in the scene file would break these indices.
    auto data = sceneFile("gameplay.json");
    data["objects"][0]["components"][0]["b"] = true;
    load(data, "GamePlay");
    frames(2);
    EXPECT_FALSE(active("Canvas/Levels/EyeShadow"));
    ASSERT_NE(game::LevelManager::instance(), nullptr);
    // The effects stay bound even though no level root is switched on.
    EXPECT_TRUE(game::LevelManager::instance()->P_Spark);
}

// The level frame ends the open level on the completion screen once; with no
// level open it does nothing, and a frame without the screen says so.
TEST_F(SceneFlowTest, TheLevelFrameFinishesOnlyAnOpenLevel) {
    // Stored level 3 is FaceMaskOne. Its root stays on behind the completion screen, though the
    // frame no longer counts the level as open.
    finishLevel(3);
    game::LevelManager& frame = *game::LevelManager::instance();
    EXPECT_EQ(frame.openLevel(), nullptr);  // the completion screen is up
    EXPECT_TRUE(active("Canvas/Levels/FaceMaskOne"));

    auto data = sceneFile("gameplay.json");
    data["objects"][0]["components"][0]["b"] = true;
    load(data, "GamePlay");
    frames(2);
    // No level is open here, so the call has to leave the completion screen off.
    game::LevelManager::instance()->FinishLevel();
    EXPECT_FALSE(active("Canvas/CompletionPanel"));

    OrderIndex.write(2);
    data["objects"][0]["components"][0]["b"] = false;
    // Takes the panel's binding out of the data while a level does open, so finishing it must log
    // the gap instead of showing a screen.
    data["objects"][0]["components"][0].erase("CompletionPanel");
    load(data, "GamePlay");
    frames(2);
    game::LevelManager::instance()->FinishLevel();
    EXPECT_FALSE(active("Canvas/CompletionPanel"));
    EXPECT_TRUE(logged("LevelManager has no CompletionPanel"));
}

// The names cross over: the Music slider belongs to the key named Sound, and the Sound slider to
// the key named Music. Different values, 0.3 and 0.8, make a mix-up show.
TEST_F(SceneFlowTest, SlidersRestoreTheStoredVolumesWithoutWritingThemBack) {
    addSoundManager();
    game::keys::Sound.write(0.3f);
    game::keys::Music.write(0.8f);
    open("GamePlay");
    frames(1);
    auto& music = component<engine::Slider>("Canvas/SettingsPanel/Panel/Music/Slider");
    auto& sound = component<engine::Slider>("Canvas/SettingsPanel/Panel/Sound/Slider");
    EXPECT_FLOAT_EQ(music.value(), 0.3f);
    EXPECT_FLOAT_EQ(sound.value(), 0.8f);
    // These must be checked before the sliders are moved below, while only the restoring has taken
    // place.
    EXPECT_FALSE(logged("Music slider"));
    EXPECT_FALSE(logged("Sound slider"));

    music.setValue(0.5f);
    sound.setValue(0.25f);
    EXPECT_FLOAT_EQ(game::keys::Sound.read(), 0.5f);
    EXPECT_FLOAT_EQ(game::keys::Music.read(), 0.25f);
}

// The sound manager is added before the scene opens so that the click, effect 0, can be heard.
TEST_F(SceneFlowTest, RateOpenThePackageAddressAndQuitClickFirst) {
    addSoundManager();
    open("GamePlay");
    frames(1);
    tap("Canvas/Shell/Settings");
    tap("Canvas/SettingsPanel/Panel/Rate");
    EXPECT_TRUE(heard(0));
    ASSERT_FALSE(engine.app().openedUrls().empty());
    EXPECT_EQ(engine.app().openedUrls().back(), engine.app().identifier());
    tap("Canvas/SettingsPanel/Panel/Quit");
    EXPECT_TRUE(engine.app().quitRequested());
}

// One frame after the tap the scene is already open, with no stop at the loading scene and its
// wait.
TEST_F(SceneFlowTest, CustomerServiceButtonOpensItsSceneDirectly) {
    open("MainMenu");
    tap("Canvas/BottomBar/CustomerService");
    frames(1);
    EXPECT_EQ(sceneName(), "CustomerService");
}

}  // namespace

/*
 * Exercises the sound manager on its three channels: background music, tool loops and one-shot
 * effects. The manager is taken from the first scene's data and loaded into an engine that logs
 * quietly, then the tests read what the audio device is playing. One instance survives scene
 * changes, picks the tune for each scene and keeps its two volumes in the store. The restart test
 * runs two engines in turn on one data folder, and the first has to be gone before the second
 * starts.
 */
#include "shell/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/store/store_test_support.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"
#include "platform/store/store.h"
#include "shell/stored_keys.h"

namespace {

using game::SoundManager;
namespace keys = game::keys;

// The sound manager exactly as the first scene carries it.
nlohmann::json managerObject() {
    // Parsing with exceptions off turns a missing or broken file into a value that is no object,
    // which ends in the failure below and not in a throw.
    std::ifstream in(std::filesystem::path(ATELIER_ASSET_DIR) / "scenes/consent.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_object() && scene.contains("objects"))
        for (const auto& object : scene["objects"])
            if (object.value("name", "") == "SoundManager") return object;
    // Records the failure but still returns a bare object, so the caller carries on to its own
    // checks.
    ADD_FAILURE() << "the consent scene has no SoundManager object";
    return {{"name", "SoundManager"}};
}

// Opens a scene holding `object` (the manager unless told otherwise) and
// runs one frame; returns the designer errors of loading it.
std::vector<std::string> openScene(engine::Engine& e, const std::string& name,
                                   const nlohmann::json& object = managerObject()) {
    // Filled by the scene builder through a reference, so it has to outlive the call that builds
    // the scene.
    std::vector<std::string> errors;
    e.scenes().openBuilt(name, [&](engine::Scene& scene) {
        const nlohmann::json data = {{"objects", nlohmann::json::array({object})}};
        errors = engine::SceneLoader::loadJson(scene, data, name).errors;
    });
    // The frame lets the loaded objects start, so music and volumes are in place when the caller
    // looks.
    e.frame(1.0 / 60);
    return errors;
}

// What the device plays, newest last, by clip name.
std::vector<std::string> playing(engine::Engine& e) {
    // The order matters to the callers: the background music comes first and the latest sound
    // last.
    std::vector<std::string> names;
    for (const auto& voice : e.audio().activeVoices()) names.push_back(voice.clip->name);
    return names;
}

// With a folder the engine keeps its store there, as the restart test needs; without one it starts
// from default options with log echo off.
std::unique_ptr<engine::Engine> quietEngine(const std::filesystem::path& dir = {}) {
    if (!dir.empty()) return store_test::startEngine(dir);
    engine::EngineOptions o;
    o.echoLog = false;
    return std::make_unique<engine::Engine>(o);
}

// Gives each test a new engine, and with it a manager that no earlier test has touched.
class SoundManagerTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Engine> engine = quietEngine();
    // Opens the first scene only when no manager exists yet. A test that wants edited manager data
    // must therefore load it itself before calling this.
    SoundManager& manager() {
        if (SoundManager::Instance() == nullptr) {
            EXPECT_TRUE(openScene(*engine, "Consent").empty());
        }
        return *SoundManager::Instance();
    }
};

TEST_F(SoundManagerTest, BindsFromSceneDataWithBothListsFull) {
    SoundManager& sounds = manager();
    // Thirteen effects and eleven tools make 0 to 12 and 0 to 10 the valid indices, which the
    // index tests below rely on.
    EXPECT_EQ(sounds.SoundClips.size(), 13u);
    EXPECT_EQ(sounds.ToolSoundClips.size(), 11u);
    // The counts alone would not notice an entry whose clip is flagged as missing.
    for (const auto& clip : sounds.SoundClips) EXPECT_FALSE(clip->missing) << clip->name;
    for (const auto& clip : sounds.ToolSoundClips) EXPECT_FALSE(clip->missing) << clip->name;
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu"}));
}

// Each index plays the sound its callers mean by it.
TEST_F(SoundManagerTest, EachEffectIndexPlaysItsSoundOnTheEffectsChannel) {
    const std::vector<std::string> uses = {"click", "drop",   "ingredient_in", "placing", "success",
                                           "lid",   "finish", "reward",        "sparkle", "cream",
                                           "break", "tin",    "failure"};
    SoundManager& sounds = manager();
    // No frame runs between the plays, so no sound has time to end: thirteen effects and the music
    // make fourteen voices.
    for (int i = 0; i < int(uses.size()); ++i) {
        // The false asks for an immediate play over whatever is sounding; true would wait for a
        // quiet channel.
        sounds.PlaySingleSound(i, false);
        EXPECT_EQ(playing(*engine).back(), uses[size_t(i)]) << "index " << i;
    }
    // They overlap: every one is still heard, with the music under them.
    EXPECT_EQ(playing(*engine).size(), uses.size() + 1);
    EXPECT_TRUE(sounds.audio_src_Other->isPlaying());
    // Effects must not occupy the tool channel, or they would be cut off by the next tool.
    EXPECT_FALSE(sounds.audio_src_Tool->isPlaying());
}

TEST_F(SoundManagerTest, EachToolIndexPlaysItsSoundAloneOnTheToolChannel) {
    const std::vector<std::string> uses = {
        "motor",   "pouring", "shaking",           "bubbling", "applying", "spraying",
        "grating", "timer",   "second_applicator", "hands",    "melting"};
    SoundManager& sounds = manager();
    for (int i = 0; i < int(uses.size()); ++i) {
        // For tools the flag means start or stop, unlike the flag of the effects call.
        sounds.PlayToolSound(i, true);
        EXPECT_EQ(sounds.audio_src_Tool->clip()->name, uses[size_t(i)]);
        // The list holds the music and one tool only, so each start has replaced the tool before
        // it.
        EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu", uses[size_t(i)]}));
    }
    EXPECT_FALSE(sounds.audio_src_Other->isPlaying());
}

TEST_F(SoundManagerTest, ToolSoundsLoopUntilAnyStopRequest) {
    SoundManager& sounds = manager();
    sounds.PlayToolSound(0, true);
    // Three hundred frames, five seconds of play, to show that the sound loops and does not simply
    // run out.
    for (int i = 0; i < 60 * 5; ++i) engine->frame(1.0 / 60);
    EXPECT_TRUE(sounds.audio_src_Tool->isPlaying()) << "the motor runs as long as it is held";

    // Starting the grinder again restarts its sound rather than adding one.
    sounds.PlayToolSound(0, true);
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu", "motor"}));

    // A stop for another tool silences whichever one plays.
    sounds.PlayToolSound(4, true);
    // The index of a stop request does not matter: tool 4 is playing, and a stop for tool 9
    // silences it.
    sounds.PlayToolSound(9, false);
    EXPECT_FALSE(sounds.audio_src_Tool->isPlaying());
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu"}));
}

TEST_F(SoundManagerTest, ACompletePlayWaitsForTheEffectsChannelToFallQuiet) {
    SoundManager& sounds = manager();
    sounds.PlaySingleSound(4, false);
    // The true makes the play conditional: with the success sound still on the channel, this click
    // is dropped.
    sounds.PlaySingleSound(0, true);
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu", "success"}));
    // The tool channel does not count.
    for (int i = 0; i < 90; ++i) engine->frame(1.0 / 60);
    // After the 90 frames, one and a half seconds, the success sound has ended and a tool is
    // started in its place. The tool must not hold the next click back.
    sounds.PlayToolSound(1, true);
    sounds.PlaySingleSound(0, true);
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu", "pouring", "click"}));

    // Stops the effects channel alone; the tool goes on.
    sounds.StopSingleSound();
    EXPECT_FALSE(sounds.audio_src_Other->isPlaying());
    EXPECT_TRUE(sounds.audio_src_Tool->isPlaying());
}

TEST_F(SoundManagerTest, AnIndexOutsideTheListsIsADesignerErrorNotACrash) {
    SoundManager& sounds = manager();
    // A tool is already running, so the last check can show that a refused index neither stops nor
    // replaces it.
    sounds.PlayToolSound(2, true);
    // One below the range, one just past the last valid index 12, and one far beyond.
    for (int i : {-1, 13, 100}) sounds.PlaySingleSound(i, false);
    for (int i : {-1, 11}) sounds.PlayToolSound(i, true);
    EXPECT_TRUE(engine->log().contains("SoundClips has no clip at index 13"));
    EXPECT_TRUE(engine->log().contains("ToolSoundClips has no clip at index 11"));
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu", "shaking"}));
}

TEST_F(SoundManagerTest, FreshInstallStoresFullVolumesAndKeepsTheDesignedOnes) {
    nlohmann::json object = managerObject();
    // The three children are, in order, the background, tool and effects channels. Each gets its
    // own volume so that a swap would show.
    object["children"][0]["components"][0]["volume"] = 0.6;
    object["children"][1]["components"][0]["volume"] = 0.7;
    object["children"][2]["components"][0]["volume"] = 0.5;
    // The designed volumes are kept only while nothing is stored, so a leftover key would make the
    // rest of the test meaningless.
    ASSERT_FALSE(keys::Sound.exists());
    ASSERT_TRUE(openScene(*engine, "Consent", object).empty());
    SoundManager& sounds = *SoundManager::Instance();
    EXPECT_TRUE(keys::Sound.exists());
    EXPECT_TRUE(keys::Music.exists());
    // The store says full volume while the channels keep 0.6, 0.7 and 0.5: the defaults are
    // written but not applied on this first run.
    EXPECT_EQ(keys::Sound.read(), 1.0f);
    EXPECT_EQ(keys::Music.read(), 1.0f);
    EXPECT_EQ(sounds.audio_src_Bg->volume(), 0.6f);
    EXPECT_EQ(sounds.audio_src_Tool->volume(), 0.7f);
    EXPECT_EQ(sounds.audio_src_Other->volume(), 0.5f);
    // The first voice is the music, so the designed volume has reached the device and not just the
    // component.
    EXPECT_EQ(engine->audio().activeVoices().front().volume, 0.6f);
}

// The key names run crosswise to the channels: the background music is stored under Sound, while
// tools and effects share the key named Music.
TEST_F(SoundManagerTest, EachVolumeGoesToItsOwnKeyAndChannels) {
    SoundManager& sounds = manager();
    sounds.BGSound(0.25f);
    EXPECT_EQ(keys::Sound.read(), 0.25f);
    EXPECT_EQ(keys::Music.read(), 1.0f);
    EXPECT_EQ(sounds.audio_src_Bg->volume(), 0.25f);
    EXPECT_EQ(sounds.audio_src_Other->volume(), 1.0f);
    EXPECT_TRUE(engine->log().contains("0.25"));

    // A tool and an effect are started before the volume changes, so the test can see whether
    // running voices follow.
    sounds.PlayToolSound(7, true);
    sounds.PlaySingleSound(7, false);
    sounds.Sound_vol(0.4f);
    EXPECT_EQ(keys::Music.read(), 0.4f);
    EXPECT_EQ(keys::Sound.read(), 0.25f);
    EXPECT_EQ(sounds.audio_src_Tool->volume(), 0.4f);
    EXPECT_EQ(sounds.audio_src_Other->volume(), 0.4f);
    EXPECT_EQ(sounds.audio_src_Bg->volume(), 0.25f);
    EXPECT_TRUE(engine->log().contains("0.4"));
    // What is already sounding follows at once.
    std::vector<float> volumes;
    for (const auto& voice : engine->audio().activeVoices()) volumes.push_back(voice.volume);
    // Music first, then the tool, then the effect: only the last two take the new 0.4.
    EXPECT_EQ(volumes, (std::vector<float>{0.25f, 0.4f, 0.4f}));

    // True asks for the background volume and false for the one shared by tools and effects.
    EXPECT_EQ(sounds.SoundCheck(true), 0.25f);
    EXPECT_EQ(sounds.SoundCheck(false), 0.4f);
}

// Stands apart from the fixture because it needs two engines in turn on one data folder, while the
// fixture always holds an engine of its own.
TEST(SoundManagerRestart, StoredVolumesComeBackAndStayUnchanged) {
    // Declared before both engines, so the folder is removed only after they have shut down.
    store_test::DataDir dir;
    {
        // The inner scope ends the first run; its engine is destroyed at the closing brace, as
        // when the game is closed.
        auto first = quietEngine(dir.path());
        ASSERT_TRUE(openScene(*first, "Consent").empty());
        SoundManager::Instance()->BGSound(0.3f);
        SoundManager::Instance()->Sound_vol(0.8f);
        first->frame(1.0 / 60);
    }
    EXPECT_EQ(SoundManager::Instance(), nullptr) << "the old run's manager is gone with it";

    auto second = quietEngine(dir.path());
    ASSERT_TRUE(openScene(*second, "Consent").empty());
    SoundManager& sounds = *SoundManager::Instance();
    // The scene data is the same as in the first run, so 0.3 and 0.8 can only come from the store.
    EXPECT_EQ(sounds.audio_src_Bg->volume(), 0.3f);
    EXPECT_EQ(sounds.audio_src_Tool->volume(), 0.8f);
    EXPECT_EQ(sounds.audio_src_Other->volume(), 0.8f);
    EXPECT_EQ(second->audio().activeVoices().front().volume, 0.3f) << "the music plays at 0.3";
    EXPECT_EQ(keys::Sound.read(), 0.3f);
    EXPECT_EQ(keys::Music.read(), 0.8f);
    EXPECT_EQ(sounds.SoundCheck(true), 0.3f);
    EXPECT_EQ(sounds.SoundCheck(false), 0.8f);
}

TEST_F(SoundManagerTest, TheFirstManagerOutlivesScenesAndLaterCopiesVanish) {
    // Kept by reference across the scene changes below, which is sound only because the manager
    // lives on.
    SoundManager& first = manager();
    first.BGSound(0.5f);
    openScene(*engine, "MainMenu", nlohmann::json{{"name", "Title"}});
    EXPECT_EQ(SoundManager::Instance(), &first);
    // Living in the persistent scene is what spares the manager when the active scene is replaced.
    EXPECT_EQ(&first.gameObject().scene(), &engine->scenes().persistentScene());

    // A later scene brings its own copy, with its own designer volume.
    nlohmann::json copy = managerObject();
    // A volume of 0.9 differs from the 0.5 set above, so the copy would betray itself if it
    // touched the channel or the key.
    copy["children"][0]["components"][0]["volume"] = 0.9;
    openScene(*engine, "ChatScene", copy);
    EXPECT_EQ(SoundManager::Instance(), &first);
    // The frame run by the helper is enough for the copy to remove itself from the new scene.
    EXPECT_EQ(engine->scenes().activeScene().find("SoundManager"), nullptr);
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu"}))
        << "one background tune, not two";
    EXPECT_EQ(first.audio_src_Bg->volume(), 0.5f);
    EXPECT_EQ(keys::Sound.read(), 0.5f);
}

// The level scene plays the level music; every other scene, before and after
// it, the menu music, each tune alone on the music channel.
TEST_F(SoundManagerTest, TheLevelSceneHasItsOwnMusicAndTheOthersTheMenuMusic) {
    // Creates the manager first; the scenes visited below hold just a title object and bring none
    // of their own.
    manager();
    // The level scene comes twice with other scenes around it, so the tune has to change in both
    // directions and more than once.
    const std::pair<const char*, const char*> visits[] = {{"MainMenu", "music_menu"},
                                                          {"GamePlay", "music_level"},
                                                          {"ChatScene", "music_menu"},
                                                          {"GamePlay", "music_level"},
                                                          {"MainMenu", "music_menu"}};
    for (const auto& [scene, music] : visits) {
        openScene(*engine, scene, nlohmann::json{{"name", "Title"}});
        // A second frame after the one the helper runs; by its end the old tune must be gone, not
        // just joined by the new one.
        engine->frame(1.0 / 60);
        EXPECT_EQ(playing(*engine), (std::vector<std::string>{music})) << "in " << scene;
    }
}

// A tool loop left running by its scene ends with it: the next scene hears
// its music and nothing of the last scene's tools.
TEST_F(SoundManagerTest, AToolSoundEndsWithTheSceneThatStartedIt) {
    SoundManager& sounds = manager();
    openScene(*engine, "GamePlay", nlohmann::json{{"name", "Title"}});
    // Started without a matching stop, as when a scene is left while a tool is held.
    sounds.PlayToolSound(4, true);
    engine->frame(1.0 / 60);
    EXPECT_EQ(sounds.audio_src_Tool->playingClips(), (std::vector<std::string>{"applying"}));

    openScene(*engine, "MainMenu", nlohmann::json{{"name", "Title"}});
    engine->frame(1.0 / 60);
    // Checks the channel as well as the device, so no loop is left waiting on the surviving
    // manager.
    EXPECT_TRUE(sounds.audio_src_Tool->playingClips().empty());
    EXPECT_EQ(playing(*engine), (std::vector<std::string>{"music_menu"}));
}

}  // namespace

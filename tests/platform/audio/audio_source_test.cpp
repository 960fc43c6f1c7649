/*
 * Checks how playing, stopping, volume and object state show up in the audio device's list of
 * active voices. Each test gets its own engine, built for the device under test, puts a source on
 * a new object in the active scene and moves time on by hand in frames of a sixtieth of a second.
 * Helpers reduce the voices to clip names or volumes in the order they started, so one comparison
 * covers what sounds, how many copies and in which order. Many checks follow a call with no frame
 * between, which requires the change to take effect at once.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr double kFrame = 1.0 / 60;

// Every check runs on the silent device and on the SDL2_mixer device (over
// SDL's dummy driver, which mixes without a sound card): both must keep the
// same observable state.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
  protected:
    // Static because it runs while the engine member is being initialised, before the rest of the
    // fixture exists. The driver must be set before the engine is built; the final 0 keeps a
    // driver already chosen in the environment.
    static engine::EngineOptions options(bool silent) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::EngineOptions o;
        o.echoLog = false;
        o.silentAudio = silent;
        return o;
    }

    engine::Engine engine{options(GetParam())};

    // Play on awake is turned off so that nothing sounds until the test asks for it.
    AudioSource& source(const std::string& name = "Speaker") {
        auto& object = engine::GameObject::create(engine.scenes().activeScene(), name);
        auto& s = object.addComponent<AudioSource>();
        s.setPlayOnAwake(false);
        return s;
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. A missing clip is still an object, with its missing flag set.
    static AudioClip clip(const std::string& name) {
        AudioClip c = engine::Assets::instance().clip(name);
        EXPECT_FALSE(c->missing) << name;
        return c;
    }
    // The cast only lets this const helper reach the device; it reads the voices and changes
    // nothing.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const auto& voice : const_cast<engine::Engine&>(engine).audio().activeVoices())
            names.push_back(voice.clip->name);
        return names;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
};

TEST_P(AudioSourceTest, OneShotsOverlapAndEndAfterTheirOwnLength) {
    AudioSource& effects = source();
    const AudioClip click = clip("click");
    const AudioClip reward = clip("reward");
    effects.PlayOneShot(reward);
    effects.PlayOneShot(click);
    effects.PlayOneShot(click);
    EXPECT_EQ(playing(), (std::vector<std::string>{"reward", "click", "click"}));
    EXPECT_TRUE(effects.isPlaying());

    // The frame that starts a sound does not count towards it.
    const int clickFrames = static_cast<int>(click->length / kFrame) + 1;
    frames(clickFrames);
    EXPECT_EQ(playing(), (std::vector<std::string>{"reward", "click", "click"}));
    frames(1);
    EXPECT_EQ(playing(), (std::vector<std::string>{"reward"}));
    EXPECT_TRUE(effects.isPlaying());

    // The reward has been running alongside the clicks, so its full length again is more than
    // enough to finish it.
    frames(static_cast<int>(reward->length / kFrame) + 1);
    EXPECT_TRUE(playing().empty());
    EXPECT_FALSE(effects.isPlaying());
}

TEST_P(AudioSourceTest, TheMixerOpensAndDecodesEveryKindOfClip) {
    EXPECT_EQ(engine.audio().silent(), GetParam());
    AudioSource& s = source();
    // One clip of each kind: one-shot, loop and music. A clip that cannot be decoded is reported
    // in the log, so the log is checked as well as the voice count.
    for (const char* name : {"click", "motor", "music_level"}) s.PlayOneShot(clip(name));
    frames(2);
    EXPECT_EQ(playing().size(), 3u);
    EXPECT_FALSE(engine.log().contains("cannot decode"));
}

TEST_P(AudioSourceTest, AClipOfItsOwnReplacesTheLastAndLoopsUntilStopped) {
    AudioSource& tool = source();
    tool.setLoop(true);
    tool.setClip(clip("motor"));
    tool.Play();
    frames(30);
    tool.setClip(clip("pouring"));
    EXPECT_FALSE(tool.isPlaying()) << "a new clip silences the old one";
    tool.Play();
    EXPECT_EQ(playing(), (std::vector<std::string>{"pouring"}));

    // Far past the clip's length a loop still plays, from inside the clip.
    frames(static_cast<int>(3 * tool.clipLength() / kFrame));
    // An ASSERT, because front() on an empty list of voices would be undefined.
    ASSERT_EQ(playing(), (std::vector<std::string>{"pouring"}));
    const auto voice = engine.audio().activeVoices().front();
    EXPECT_LT(voice.position, tool.clipLength());

    // Playing the same clip again starts it over.
    tool.Play();
    // Read before any frame runs, so the restart must be immediate. The single voice below shows
    // that the old one was replaced, not layered under the new one.
    EXPECT_EQ(engine.audio().activeVoices().front().position, 0.0);
    EXPECT_EQ(playing().size(), 1u);
}

// The looping clip and both one-shots belong to the same source, so one Stop must end all three.
TEST_P(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    AudioSource& s = source();
    s.setLoop(true);
    s.setClip(clip("timer"));
    s.Play();
    s.PlayOneShot(clip("success"));
    s.PlayOneShot(clip("drop"));
    frames(2);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(playing().empty());
    // Stopping a silent source is harmless.
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioSourceTest, VolumeAndMuteApplyToWhatIsPlayingAndWhatComes) {
    AudioSource& s = source();
    s.setVolume(0.5f);
    s.PlayOneShot(clip("reward"), 0.5f);
    s.setLoop(true);
    s.setClip(clip("hands"));
    s.Play();
    auto volumes = [&] {
        std::vector<float> v;
        for (const auto& voice : engine.audio().activeVoices()) v.push_back(voice.volume);
        return v;
    };
    // A voice's volume is the source's volume times the scale given to PlayOneShot: 0.5 * 0.5 =
    // 0.25 for the one-shot and 0.5 for the clip. At 0.8 they become 0.4 and 0.8, so each voice
    // keeps its own scale. Halving a float is exact, which allows a plain equality check.
    EXPECT_EQ(volumes(), (std::vector<float>{0.25f, 0.5f}));
    s.setVolume(0.8f);
    EXPECT_EQ(volumes(), (std::vector<float>{0.4f, 0.8f}));
    s.setMute(true);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(s.isPlaying()) << "muted is not stopped";
    s.setMute(false);
    s.setVolume(3.0f);
    // Volumes outside 0 to 1 are clamped: 3 becomes 1 and -1 becomes 0.
    EXPECT_EQ(s.volume(), 1.0f);
    s.setVolume(-1.0f);
    EXPECT_EQ(s.volume(), 0.0f);
}

TEST_P(AudioSourceTest, InactiveSourcesAndMissingClipsPlayNothing) {
    AudioSource& s = source();
    s.PlayOneShot(engine::Assets::instance().clip("no_such_sound"));
    s.setClip(engine::Assets::instance().clip("no_such_sound"));
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(engine.log().contains("sound clip 'no_such_sound' not found"));

    AudioSource& idle = source("Idle");
    idle.setClip(clip("melting"));
    // Switched off before playing, so both ways of starting a sound must refuse.
    idle.gameObject().setActive(false);
    idle.Play();
    idle.PlayOneShot(clip("click"));
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_TRUE(playing().empty());
}

TEST_P(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    AudioSource& music = source("Music");
    music.setLoop(true);
    music.setClip(clip("music_menu"));
    music.setPlayOnAwake(true);
    // The object is already active when play on awake is set, so it has to be turned off and on
    // again for the setting to take effect.
    music.gameObject().setActive(false);
    music.gameObject().setActive(true);
    EXPECT_TRUE(music.isPlaying()) << "play on awake starts it when the object turns on";
    music.gameObject().setActive(false);
    EXPECT_TRUE(playing().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Silent" : "Mixer"; });

}  // namespace

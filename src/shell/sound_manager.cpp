/*
 * Plays the game's music, effects and tool sounds through three channels and keeps their volumes
 * in the store. Awake has to run first: it claims the shared slot, and OnEnable and Update do
 * nothing in a copy that failed to claim it. Update changes the music when the active scene's name
 * changes. The play methods check the channel, then the clip index, and log a designer error
 * instead of playing when either is missing.
 */
#include "shell/sound_manager.h"

#include <charconv>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {

// A function-local static is built on first use, so the slot is ready however early Instance() is
// called.
engine::SingletonSlot<SoundManager>& slot() {
    static engine::SingletonSlot<SoundManager> instance;
    return instance;
}

// Volumes go to the log as the shortest text that reads back the same ("0.3").
std::string volumeText(float val) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not looked
    // at. to_chars adds no terminator, which is why the string is built from the two ends.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, val).ptr;
    return std::string(text, end);
}

}  // namespace

SoundManager* SoundManager::Instance() {
    return slot().get();
}

void SoundManager::Awake() {
    isInstance_ = slot().claim(*this);
    // Taken before Update can put the level music on the channel; later the designer's clip could
    // no longer be read from it.
    if (audio_src_Bg) menuMusic_ = audio_src_Bg->clip();
    if (!LevelMusic) LevelMusic = engine::Assets::instance().clip("music_level");
}

// The manager outlives every scene, so it looks for a new one each frame. A
// tool sound belongs to the scene whose tool started it and ends with it.
void SoundManager::Update() {
    if (!isInstance_) return;
    const std::string& scene = engine::Engine::current().scenes().activeSceneName();
    if (scene == musicScene_) return;
    // Remembered at once, so the steps below run once per change of scene name and not every
    // frame.
    musicScene_ = scene;
    if (audio_src_Tool) audio_src_Tool->Stop();
    // Going from the menu to the loading scene picks the same clip twice, and playMusic lets it
    // run on; entering the level scene picks the other one.
    playMusic(scene == flow::kGamePlay ? LevelMusic : menuMusic_);
}

void SoundManager::playMusic(const engine::AudioClip& clip) {
    // With no clip to switch to, the current music goes on playing.
    if (!audio_src_Bg || !clip) return;
    // Setting the clip again would start the tune from its beginning.
    if (audio_src_Bg->clip() == clip && audio_src_Bg->isPlaying()) return;
    audio_src_Bg->setClip(clip);
    audio_src_Bg->Play();
}

void SoundManager::OnDestroy() {
    slot().release(*this);
}

void SoundManager::OnEnable() {
    // A later copy is on its way out; the first manager's settings stand.
    if (!isInstance_) return;
    // An absent key leaves the channels at their designer volumes this run.
    if (keys::Sound.exists())
        BGSound(keys::Sound.read());
    else
        keys::Sound.write(1.0f);
    // Each setting is handled alone, so one key may be present and the other absent. The 1.0
    // written for an absent key is only stored here; the channels get it when a later OnEnable
    // finds the key.
    if (keys::Music.exists())
        Sound_vol(keys::Music.read());
    else
        keys::Music.write(1.0f);
}

const engine::AudioClip* SoundManager::clipAt(const std::vector<engine::AudioClip>& list, int i,
                                              const char* listName) const {
    // The bounds are tested before the element is touched, and an empty slot counts as missing. In
    // a list of five clips, -1 and 5 both end here.
    if (i < 0 || static_cast<size_t>(i) >= list.size() || !list[static_cast<size_t>(i)]) {
        engine::log().designerError("SoundManager on '" + gameObject().path() + "': " + listName +
                                    " has no clip at index " + std::to_string(i));
        return nullptr;
    }
    // Points into the list itself, so use it before the list changes.
    return &list[static_cast<size_t>(i)];
}

engine::AudioSource* SoundManager::channel(const engine::Ref<engine::AudioSource>& source,
                                           const char* fieldName) const {
    if (!source)
        engine::log().designerError("SoundManager on '" + gameObject().path() + "': " + fieldName +
                                    " is not set");
    return source.get();
}

void SoundManager::PlaySingleSound(int i, bool CompPlay) {
    if (!channel(audio_src_Other, "audio_src_Other")) return;
    // Tested before the clip lookup, so a dropped sound logs no error even when its index is bad.
    if (CompPlay && audio_src_Other->isPlaying()) return;
    if (const engine::AudioClip* clip = clipAt(SoundClips, i, "SoundClips"))
        audio_src_Other->PlayOneShot(*clip);
}

void SoundManager::StopSingleSound() {
    if (audio_src_Other) audio_src_Other->Stop();
}

void SoundManager::PlayToolSound(int i, bool isPlay) {
    if (!channel(audio_src_Tool, "audio_src_Tool")) return;
    // Stopping comes before the index is looked at, so a caller may pass any number to stop the
    // tool.
    if (!isPlay) {
        audio_src_Tool->Stop();
        return;
    }
    if (const engine::AudioClip* clip = clipAt(ToolSoundClips, i, "ToolSoundClips")) {
        audio_src_Tool->setClip(*clip);
        audio_src_Tool->Play();
    }
}

void SoundManager::BGSound(float val) {
    keys::Sound.write(val);
    if (audio_src_Bg) audio_src_Bg->setVolume(val);
    engine::log().info(volumeText(val));
}

void SoundManager::Sound_vol(float val) {
    keys::Music.write(val);
    if (audio_src_Other) audio_src_Other->setVolume(val);
    if (audio_src_Tool) audio_src_Tool->setVolume(val);
    // Read back from the store, so the log shows the value after the key's range check.
    engine::log().info(volumeText(keys::Music.read()));
}

// Answers from the store, not from the channels, which may still be at their designer volumes.
float SoundManager::SoundCheck(bool isSound) const {
    return isSound ? keys::Sound.read() : keys::Music.read();
}

void SoundManager::reflect(engine::Reflector<SoundManager>& r) {
    r.field("SoundClips", &SoundManager::SoundClips);
    r.field("ToolSoundClips", &SoundManager::ToolSoundClips);
    r.field("audio_src_Bg", &SoundManager::audio_src_Bg);
    r.field("audio_src_Tool", &SoundManager::audio_src_Tool);
    r.field("audio_src_Other", &SoundManager::audio_src_Other);
    r.field("LevelMusic", &SoundManager::LevelMusic);
    r.operation("StopSingleSound", &SoundManager::StopSingleSound);
    r.operation("BGSound", &SoundManager::BGSound);
    r.operation("Sound_vol", &SoundManager::Sound_vol);
}

ATELIER_REGISTER(SoundManager)

}  // namespace game

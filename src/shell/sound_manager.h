#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// The game's one audio behaviour. It outlives every scene and owns three
// channels: background music, the effects channel for one-shots picked from
// SoundClips, and the tool channel that holds one sustained tool sound from
// ToolSoundClips until its caller stops it or its scene closes. It also
// applies and stores the two volume settings ("Sound" is the music volume,
// "Music" the effects one). The music channel plays the level music while
// the level scene is open and its designer clip (the menu music) in every
// other scene.
//
// Designer fields: SoundClips, ToolSoundClips, audio_src_Bg, audio_src_Tool,
// audio_src_Other, LevelMusic (unset: the game's "music_level" clip).
class SoundManager : public engine::Behaviour {
  public:
    // The first sound manager created while the game runs; null before that.
    static SoundManager* Instance();

    std::vector<engine::AudioClip> SoundClips;
    std::vector<engine::AudioClip> ToolSoundClips;
    engine::Ref<engine::AudioSource> audio_src_Bg;
    engine::Ref<engine::AudioSource> audio_src_Tool;
    engine::Ref<engine::AudioSource> audio_src_Other;
    engine::AudioClip LevelMusic;

    // Plays SoundClips[i] once over whatever the effects channel plays; with
    // CompPlay set it is dropped while the effects channel is playing.
    void PlaySingleSound(int i, bool CompPlay);
    void StopSingleSound();
    // isPlay: ToolSoundClips[i] replaces whatever the tool channel plays and
    // starts from its beginning. Otherwise the tool channel stops, whatever
    // it plays (i is ignored).
    void PlayToolSound(int i, bool isPlay);
    // Music volume: stored under "Sound" and applied to the music channel.
    void BGSound(float val);
    // Effects volume: stored under "Music", applied to effects and tools.
    void Sound_vol(float val);
    // The stored music volume when isSound is set, else the effects volume.
    float SoundCheck(bool isSound) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // It only follows scene changes, which come in frames that run anyway.
    bool updatesEveryFrame() const override { return false; }
    void OnDestroy() override;

    static void reflect(engine::Reflector<SoundManager>& r);

  private:
    // The clip at `i` of `list`, or null after one designer error.
    const engine::AudioClip* clipAt(const std::vector<engine::AudioClip>& list, int i,
                                    const char* listName) const;
    // The channel, or null after one designer error when the field is not set.
    engine::AudioSource* channel(const engine::Ref<engine::AudioSource>& source,
                                 const char* fieldName) const;
    // Switches the music channel to `clip`, unless it is playing it already.
    void playMusic(const engine::AudioClip& clip);

    bool isInstance_ = false;
    engine::AudioClip menuMusic_;  // the music channel's designer clip
    std::string musicScene_;       // the scene the music was chosen for
};

}  // namespace game

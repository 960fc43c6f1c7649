#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// A sound on a scene object: its own clip (music, a tool's loop) plus any
// number of overlapping one-shots (taps, drops, chimes). Sources play in real
// time, so pausing the game with the time scale does not cut them.
//
// Designer fields: clip, volume (0..1), loop, playOnAwake, mute.
class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    // A copy has the same settings but is not playing anything yet.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Plays the clip from its start, replacing the clip if it was playing;
    // one-shots carry on.
    void Play();
    // Plays `clip` once over whatever this source is playing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Silences the clip and every one-shot.
    void Stop();
    // The clip or any one-shot is still playing.
    bool isPlaying() const;
    // The names of the clips playing now: the source's own clip first, then
    // each one-shot still sounding (what state dumps and tests read).
    std::vector<std::string> playingClips() const;

    const AudioClip& clip() const { return clip_; }
    // Seconds the clip lasts (read from its file); 0 without a clip.
    double clipLength() const { return clip_ ? clip_->length : 0.0; }
    // Assigning a different clip stops the one that was playing.
    void setClip(AudioClip clip);
    // Volume and mute apply at once to everything playing.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool on);
    // Read when the clip starts playing.
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    // Plays the clip whenever the source becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void OnEnable() override;
    void OnDisable() override;

    static void reflect(Reflector<AudioSource>& r);

  private:
    struct OneShot {
        VoiceId voice = 0;
        float scale = 1.0f;
        std::string name;
    };
    float heardVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void applyVolume();
    // False (after one designer error for a missing clip) when `clip` cannot play.
    bool playable(const AudioClip& clip) const;
    void forgetEndedOneShots();

    AudioClip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    VoiceId clipVoice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

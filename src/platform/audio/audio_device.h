#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/assets.h"

namespace engine {

class MixerOutput;

// One sound being heard: a source's clip or one of its one-shots.
using VoiceId = uint64_t;

struct Voice {
    VoiceId id = 0;
    AudioClip clip;
    float volume = 1.0f;    // 0..1, already including the source's mute and scale
    bool loop = false;      // looping voices play until stopped
    double position = 0.0;  // seconds into the clip
};

// Sound output. Every voice is tracked here with its position in real time,
// so "is it still playing" reads the same with or without a sound device:
// the silent device (headless runs, or a machine with no sound) keeps exactly
// the bookkeeping the SDL2_mixer device keeps, it just makes no noise.
class AudioDevice {
  public:
    // silent: no SDL audio at all. Otherwise opens the sound device and falls
    // back to silent (with one log line) when that fails.
    explicit AudioDevice(bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when nothing is sent to a sound device.
    bool silent() const { return !mixer_; }

    // Starts `clip` from its beginning. Returns 0 (and plays nothing) for a
    // missing or empty clip.
    VoiceId play(const AudioClip& clip, float volume, bool loop);
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    bool isPlaying(VoiceId id) const;
    // Holds every sound where it is, or lets them go on (background, foreground).
    void setPaused(bool paused);

    // Advances every voice by the real seconds since the last frame and ends
    // the ones that reached the end of their clip. A voice started since the
    // previous update has only just begun, so it is not advanced yet.
    void update(double realDelta);

    // What is playing now, oldest first (tests and the state dump).
    std::vector<Voice> activeVoices() const;

  private:
    struct Playing {
        Voice voice;
        int channel = -1;       // mixer channel; -1 when nothing is audible
        bool counting = false;  // false until the first update after it started
        bool finished() const;
    };
    Playing* find(VoiceId id);
    const Playing* find(VoiceId id) const;
    void release(Playing& playing);

    std::unique_ptr<MixerOutput> mixer_;
    std::vector<Playing> voices_;
    VoiceId nextId_ = 0;
};

}  // namespace engine

/*
 * Keeps the list of sounding voices and, when a mixer is open, mirrors them onto its channels.
 * play() adds an entry, update() moves its clock and removes it at the end of its clip, and stop()
 * removes it early. Whether a voice is playing is decided by this list and not by the mixer, so
 * timing is the same without a sound device. Channels are released before their entries are
 * erased, since the entry holds the only record of the channel.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer_output.h"

namespace engine {

AudioDevice::AudioDevice(bool silent) {
    if (!silent) mixer_ = MixerOutput::open();
}

AudioDevice::~AudioDevice() {
    if (mixer_)
        for (auto& playing : voices_) mixer_->halt(playing.channel);
}

VoiceId AudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (!clip || clip->missing) return 0;
    Playing playing;
    // Ids are incremented before use, so the first voice gets 1 and 0 stays free to mean "no
    // voice".
    playing.voice = {++nextId_, clip, std::clamp(volume, 0.0f, 1.0f), loop, 0.0};
    if (mixer_) {
        playing.channel = mixer_->play(*clip, playing.voice.volume, loop);
        // A channel the mixer hands out again has finished its old sound, a
        // moment before our clock said so; it belongs to the new voice now.
        if (playing.channel >= 0)
            for (auto& other : voices_)
                if (other.channel == playing.channel) other.channel = -1;
    }
    // The voice is tracked even when the mixer gave no channel (-1): it is inaudible but still
    // runs its full length.
    voices_.push_back(std::move(playing));
    return nextId_;
}

AudioDevice::Playing* AudioDevice::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [id](const Playing& p) { return p.voice.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioDevice::Playing* AudioDevice::find(VoiceId id) const {
    return const_cast<AudioDevice*>(this)->find(id);
}

void AudioDevice::release(Playing& playing) {
    // halt() ignores a negative channel, so voices without one can be released too.
    if (mixer_) mixer_->halt(playing.channel);
    playing.channel = -1;
}

void AudioDevice::stop(VoiceId id) {
    if (Playing* playing = find(id)) {
        release(*playing);
        std::erase_if(voices_, [id](const Playing& p) { return p.voice.id == id; });
    }
}

void AudioDevice::setVolume(VoiceId id, float volume) {
    if (Playing* playing = find(id)) {
        playing->voice.volume = std::clamp(volume, 0.0f, 1.0f);
        if (mixer_) mixer_->setVolume(playing->channel, playing->voice.volume);
    }
}

bool AudioDevice::isPlaying(VoiceId id) const {
    return find(id) != nullptr;
}

void AudioDevice::update(double realDelta) {
    for (auto& playing : voices_) {
        // The first update only starts the clock. With steps of 0.25 s, a 0.5 s clip stands at 0
        // after the first update, 0.25 after the second, and ends in the third.
        if (!playing.counting) {
            playing.counting = true;
            continue;
        }
        Voice& v = playing.voice;
        const double length = v.clip->length;
        v.position += realDelta;
        // Wraps the position: in a 2 s loop, 1.9 + 0.3 = 2.2 becomes 0.2. The length check avoids
        // fmod by zero, which would give NaN.
        if (v.loop && length > 0.0) v.position = std::fmod(v.position, length);
    }
    for (auto& playing : voices_)
        if (playing.finished()) release(playing);
    std::erase_if(voices_, [](const Playing& p) { return p.finished(); });
}

bool AudioDevice::Playing::finished() const {
    // Frame steps such as 1/60 s do not add up exactly to a clip's length.
    constexpr double kSlack = 1e-9;
    // Looping voices never finish by themselves. Requiring `counting` keeps a new voice alive
    // until its first update, even if its clip has length 0.
    return !voice.loop && counting && voice.position >= voice.clip->length - kSlack;
}

std::vector<Voice> AudioDevice::activeVoices() const {
    std::vector<Voice> out;
    out.reserve(voices_.size());
    for (auto& playing : voices_) out.push_back(playing.voice);
    return out;
}

void AudioDevice::setPaused(bool paused) {
    // Acts on the mixer alone; voice positions are moved only by update().
    if (mixer_) mixer_->pauseAll(paused);
}

}  // namespace engine

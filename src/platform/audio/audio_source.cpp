/*
 * Connects a scene object's sound settings to voices in the engine's AudioDevice. The source
 * stores voice ids rather than sounds: one for its own clip, where 0 means none, and a list for
 * one-shots. A voice can end in the device without the source being told, so stored ids are
 * checked with isPlaying, and ended one-shots are pruned when a new one starts or the volume
 * changes. Enabling may start the clip; disabling or destroying the source stops everything it
 * started.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

namespace {

// A source may be freed after its engine is gone (a test tearing down).
AudioDevice* device() {
    return Engine::exists() ? &Engine::current().audio() : nullptr;
}

}  // namespace

// The voice id and the one-shot list are left out on purpose: a copy sharing them would silence
// the original's sounds from its own destructor.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::reflect(Reflector<AudioSource>& r) {
    r.property<AudioClip>("clip", &AudioSource::clip, &AudioSource::setClip);
    r.property<float>("volume", &AudioSource::volume, &AudioSource::setVolume);
    r.property<bool>("loop", &AudioSource::loop, &AudioSource::setLoop);
    r.property<bool>("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake);
    r.property<bool>("mute", &AudioSource::mute, &AudioSource::setMute);
    r.operation("Play", &AudioSource::Play);
    r.operation("Stop", &AudioSource::Stop);
}

bool AudioSource::playable(const AudioClip& clip) const {
    // An inactive source is turned away before the missing-clip check, so it raises no designer
    // error.
    if (!clip || !isActiveAndEnabled() || !device()) return false;
    if (clip->missing) {
        log().designerError("AudioSource on '" + gameObject().path() + "': sound clip '" +
                            clip->name + "' not found");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    AudioDevice* out = device();
    if (out && clipVoice_) out->stop(clipVoice_);
    // Reset before the check, so a clip that cannot play leaves no stale id behind.
    clipVoice_ = 0;
    // playable() is false without a device, so `out` is not null when it is used here.
    if (playable(clip_)) clipVoice_ = out->play(clip_, heardVolume(1.0f), loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    forgetEndedOneShots();
    if (!clip && device()) {
        log().designerError("AudioSource on '" + gameObject().path() +
                            "': one-shot without a clip");
        return;
    }
    if (!playable(clip)) return;
    // Negative scales become 0. Scales above 1 are kept: volume 0.5 with scale 1.6 is heard at
    // 0.8, and the device clamps a product above 1.
    const float scale = std::max(volumeScale, 0.0f);
    // The scale is stored so that applyVolume can work out the loudness again later. A shot at
    // scale 0.8 goes from 0.4 to 0.8 when the source volume rises from 0.5 to 1.
    oneShots_.push_back({device()->play(clip, heardVolume(scale), false), scale, clip->name});
}

void AudioSource::Stop() {
    if (AudioDevice* out = device()) {
        // Passing 0 or the id of an ended voice does nothing, because the device finds no entry
        // for it.
        out->stop(clipVoice_);
        for (const OneShot& shot : oneShots_) out->stop(shot.voice);
    }
    clipVoice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice* out = device();
    if (!out) return false;
    if (clipVoice_ && out->isPlaying(clipVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [out](const OneShot& shot) { return out->isPlaying(shot.voice); });
}

std::vector<std::string> AudioSource::playingClips() const {
    std::vector<std::string> names;
    const AudioDevice* out = device();
    if (!out) return names;
    if (clipVoice_ && out->isPlaying(clipVoice_)) names.push_back(clip_->name);
    for (const OneShot& shot : oneShots_)
        if (out->isPlaying(shot.voice)) names.push_back(shot.name);
    return names;
}

void AudioSource::setClip(AudioClip clip) {
    // Assigning the clip already held leaves it playing. A different clip is stored but not
    // started; that takes a call to Play.
    if (clip == clip_) return;
    if (AudioDevice* out = device(); out && clipVoice_) out->stop(clipVoice_);
    clipVoice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioDevice* out = device();
    if (!out) return;
    forgetEndedOneShots();
    // The clip plays at scale 1, so its loudness is the source volume, or 0 when muted. Muted
    // voices keep running and come back mid-sound.
    if (clipVoice_) out->setVolume(clipVoice_, heardVolume(1.0f));
    for (const OneShot& shot : oneShots_) out->setVolume(shot.voice, heardVolume(shot.scale));
}

void AudioSource::forgetEndedOneShots() {
    const AudioDevice* out = device();
    // With no device, every entry counts as ended and the list is emptied.
    std::erase_if(oneShots_,
                  [out](const OneShot& shot) { return !out || !out->isPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

ATELIER_REGISTER(AudioSource)

}  // namespace engine

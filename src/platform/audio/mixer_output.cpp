/*
 * Plays decoded clips through SDL_mixer. open() sets up SDL audio and the mixer, or returns null
 * so the caller can go on silently, and the destructor takes both down in reverse. play() fetches
 * the clip from a cache filled on first use, finds an idle channel, adding more up to a limit, and
 * returns its number, or -1 if nothing sounds. The other calls take that number back and ignore
 * negative ones.
 */
#include "platform/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;  // stereo
constexpr int kBufferFrames = 1024;
// Enough for a tool loop, music and a burst of overlapping one-shots; more
// are added when a busy moment needs them.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

void report(const std::string& line) {
    // The log belongs to the engine, so without one the message is dropped.
    if (Engine::exists()) log().warning(line);
}

int mixerVolume(float volume) {
    // Maps 0..1 onto SDL_mixer's 0..128: 0.5 gives 64, and 0.3 gives 38.4, rounded to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerOutput> MixerOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        report(std::string("Audio: cannot open the sound device (") + Mix_GetError() +
               "); playing silently");
        // No MixerOutput exists yet whose destructor would do this, so the subsystem opened above
        // is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    out->channels_ = Mix_AllocateChannels(kInitialChannels);
    return out;
}

MixerOutput::~MixerOutput() {
    // Chunks must not be freed while a channel still reads them.
    Mix_HaltChannel(-1);
    // The chunks go before Mix_CloseAudio, while the mixer that loaded them is still open.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::chunk(const AudioClipData& clip) {
    const std::string key = clip.file.string();
    // A hit may be a stored null, meaning the file failed to load earlier.
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    Mix_Chunk* loaded = key.empty() ? nullptr : Mix_LoadWAV(key.c_str());
    if (!loaded)
        report("Audio: cannot decode sound clip '" + clip.name + "' (" + Mix_GetError() + ")");
    // Failures are cached as well, so a clip that cannot be decoded is tried and reported once,
    // not on each play. The map owns the chunk; callers get a borrowed pointer.
    chunks_[key].reset(loaded);
    return loaded;
}

int MixerOutput::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    // Doubles the pool until a channel is idle: 32, 64, 128, 256. At the limit with everything
    // busy it returns -1, and play() gives up without cutting another sound.
    while (channel < 0 && channels_ < kMaxChannels) {
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

int MixerOutput::play(const AudioClipData& clip, float volume, bool loop) {
    Mix_Chunk* decoded = chunk(clip);
    if (!decoded) return -1;
    const int channel = freeChannel();
    if (channel < 0) return -1;
    // The channel keeps the volume of whatever used it last; set ours first.
    Mix_Volume(channel, mixerVolume(volume));
    // The last argument counts repeats: -1 repeats endlessly, 0 plays once.
    return Mix_PlayChannel(channel, decoded, loop ? -1 : 0);
}

void MixerOutput::halt(int channel) {
    // The check matters because SDL_mixer reads channel -1 as all channels, so a voice without a
    // channel would silence every sound.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerOutput::setVolume(int channel, float volume) {
    // Here too -1 would address every channel and change the volume of all of them.
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void MixerOutput::pauseAll(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine

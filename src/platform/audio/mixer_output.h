#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/data/assets.h"

struct Mix_Chunk;

namespace engine {

// The audible half of the audio device: SDL2_mixer channels playing decoded
// clips. It knows nothing about voices or sources; the device decides what
// plays and when it ends.
class MixerOutput {
  public:
    // Opens the sound device; null (after one log line) when there is none.
    static std::unique_ptr<MixerOutput> open();
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Starts `clip` on a free channel; -1 when it cannot be heard (the file
    // does not decode, or every channel is taken).
    int play(const AudioClipData& clip, float volume, bool loop);
    void halt(int channel);
    void setVolume(int channel, float volume);
    // Holds every channel where it is (the game went to the background).
    void pauseAll(bool paused);

  private:
    MixerOutput() = default;
    Mix_Chunk* chunk(const AudioClipData& clip);
    // A channel that is not playing; more are allocated when all are busy.
    int freeChannel();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // Decoded clips by file; a null entry remembers a file that failed to decode.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    int channels_ = 0;
};

}  // namespace engine

#pragma once
// (being written) Audio output: SDL2_mixer, or a silent device headless.
namespace engine {
class AudioDevice {
public:
    explicit AudioDevice(bool silent);
    void update(double realDelta);
};
}  // namespace engine

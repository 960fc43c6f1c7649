#include "platform/audio/audio_device.h"
namespace engine {
AudioDevice::AudioDevice(bool) {}
void AudioDevice::update(double) {}
}  // namespace engine

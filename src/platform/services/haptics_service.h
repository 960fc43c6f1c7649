#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class ImpactStyle { Light, Medium, Heavy, Soft, Rigid };
std::string_view impactStyleName(ImpactStyle s);

// Haptic pulses: each one is written to the platform log, and the window
// code plugs in a rumble where the device has one.
class HapticsService {
  public:
    using Rumble = std::function<void(float strength, int milliseconds)>;

    void impactOccurred(ImpactStyle style);
    void setRumble(Rumble rumble) { rumble_ = std::move(rumble); }
    int pulses() const { return pulses_; }

  private:
    Rumble rumble_;
    int pulses_ = 0;
};

}  // namespace engine

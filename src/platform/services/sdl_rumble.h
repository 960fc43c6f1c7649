#pragma once

#include "platform/services/haptics_service.h"

namespace engine {

// A rumble on the first haptic device SDL finds, for the window; empty when
// the machine has none (pulses are then only logged).
HapticsService::Rumble sdlRumble();

}  // namespace engine

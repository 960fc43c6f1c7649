/*
 * Turns each impact into a counted, logged pulse and, where a rumble is plugged in, a 40 ms rumble
 * whose strength depends on the style.
 */
#include "platform/services/haptics_service.h"

#include <string>

#include "platform/core/engine.h"

namespace engine {

std::string_view impactStyleName(ImpactStyle s) {
    switch (s) {
        case ImpactStyle::Light:
            return "light";
        case ImpactStyle::Medium:
            return "medium";
        case ImpactStyle::Heavy:
            return "heavy";
        case ImpactStyle::Soft:
            return "soft";
        case ImpactStyle::Rigid:
            return "rigid";
    }
    return "soft";
}

void HapticsService::impactOccurred(ImpactStyle style) {
    ++pulses_;
    log().info("Haptic pulse: " + std::string(impactStyleName(style)) + " impact");
    // The pulse is already counted and logged here, since calling an empty std::function would
    // throw.
    if (!rumble_) return;
    // A soft impact is a short, gentle rumble; the others scale with weight.
    const float strength = style == ImpactStyle::Soft    ? 0.3f
                           : style == ImpactStyle::Light ? 0.4f
                           : style == ImpactStyle::Heavy ? 1.0f
                                                         : 0.7f;
    // Medium and Rigid are not tested above, so both arrive with 0.7.
    rumble_(strength, 40);
}

}  // namespace engine

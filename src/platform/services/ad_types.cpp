/*
 * Gives ad positions their text names, formats an ad error as one line, and builds the fixed
 * errors for failed loads and shows. The errors share one domain and differ in code and message.
 */
#include "platform/services/ad_types.h"

namespace engine {

std::string_view adPositionName(AdPosition p) {
    switch (p) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::TopLeft:
            return "top-left";
        case AdPosition::TopRight:
            return "top-right";
        case AdPosition::BottomLeft:
            return "bottom-left";
        case AdPosition::BottomRight:
            return "bottom-right";
        case AdPosition::Center:
            return "centre";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about a position added without a name.
    return "?";
}

std::string AdError::toString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

namespace ad_errors {
// Code 0 is a real error here, so a zero code cannot be used to mean success.
AdError internal() {
    return {0, "com.atelier.ads", "Internal error."};
}
AdError network() {
    return {2, "com.atelier.ads", "Network error."};
}
AdError noFill() {
    return {3, "com.atelier.ads", "No fill."};
}
AdError alreadyShown() {
    return {1, "com.atelier.ads", "The ad has already been shown."};
}
AdError showFailed() {
    return {4, "com.atelier.ads", "The ad failed to show full screen content."};
}
AdError notReady() {
    return {5, "com.atelier.ads", "Another ad is already showing full screen content."};
}
}  // namespace ad_errors

}  // namespace engine

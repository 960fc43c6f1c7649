#pragma once
// Values exchanged with the ads stand-in: positions, sizes, requests, errors
// and the adapter report it answers its start-up with.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
std::string_view adPositionName(AdPosition p);

// Standard banner (320 x 50 points) or medium rectangle (300 x 250 points).
enum class AdSize { Banner, MediumRectangle };

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

enum class AppState { Foreground, Background };

// What an ad request carries; the game sends empty ones.
struct AdRequest {
    std::vector<std::string> keywords;
};

// A failed load or show, with the SDK's code, domain and message.
struct AdError {
    int code = 0;
    std::string domain = "com.atelier.ads";
    std::string message;
    // "Code: 3, Domain: com.atelier.ads, Message: No fill."
    std::string toString() const;
};

namespace ad_errors {
AdError internal();
AdError network();
AdError noFill();
AdError alreadyShown();
AdError showFailed();
AdError notReady();
}  // namespace ad_errors

struct Reward {
    std::string type = "coins";
    double amount = 1.0;
};

// The adapter report of the start-up: name, readiness and description, in
// the SDK's own order.
struct AdapterStatus {
    enum class State { NotReady, Ready };
    std::string name;
    State state = State::Ready;
    std::string description;
};
using InitializationStatus = std::vector<AdapterStatus>;

// The class names the stand-in reports in its adapter report: its own core,
// and the example mediation adapter it ships with.
inline constexpr std::string_view kAdsCoreAdapterName = "AtelierAdsCore";
inline constexpr std::string_view kExampleAdapterName =
    "com.atelier.ads.mediation.ExampleClassAdapter";

}  // namespace engine

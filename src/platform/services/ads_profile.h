#pragma once
// How the ads stand-in answers, unit by unit, chosen on the command line
// with --ads NAME or --ads FILE.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_types.h"

namespace engine {

// What one ad unit does when it is loaded and shown.
struct AdUnitBehaviour {
    enum class Load { Fill, NoFill, Error };
    Load load = Load::Fill;
    double loadSeconds = 1.0;
    bool showFails = false;
    // Length of a full-screen ad; unset: the format's own length.
    std::optional<double> adSeconds;
};

// Named profiles:
//   fill      every request fills after 1 s
//   nofill    every request answers "no fill"
//   error     every request answers an internal error
//   slow      every request fills after 30 s
//   tiers     units whose identifier contains "medium" answer "no fill";
//             the others fill (so every banner slot falls back to its low tier)
//   showfail  requests fill, full-screen ads fail to open
//
// A JSON file mixes them; rules match a part of the unit identifier, the
// first match wins, and unset values come from "default":
//   {"initSeconds": 0.5,
//    "adapters": [{"name": "AtelierAdsCore", "ready": true, "description": "..."}],
//    "default": {"load": "fill", "loadSeconds": 1, "show": "ok", "adSeconds": 5},
//    "units": [{"match": "banner", "load": "nofill"},
//              {"match": "rewarded", "show": "fail"}]}
class AdsProfile {
  public:
    AdsProfile();  // "fill"

    static std::optional<AdsProfile> named(std::string_view name);
    // A profile name, or else the path of a JSON profile; nullopt with a
    // message in `error` when it is neither.
    static std::optional<AdsProfile> resolve(std::string_view nameOrFile, std::string& error);
    static std::optional<AdsProfile> fromJson(std::string_view text, std::string& error);
    static std::vector<std::string_view> names();

    const AdUnitBehaviour& behaviourFor(std::string_view unitId) const;
    const std::string& name() const { return name_; }
    const InitializationStatus& adapters() const { return adapters_; }
    double initSeconds() const { return initSeconds_; }

  private:
    struct Rule {
        std::string match;
        AdUnitBehaviour behaviour;
    };
    std::string name_ = "fill";
    AdUnitBehaviour default_;
    std::vector<Rule> rules_;
    InitializationStatus adapters_;
    double initSeconds_ = 0.5;
};

}  // namespace engine

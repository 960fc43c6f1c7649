/*
 * Builds the profile that decides how ad units load and show, from a built-in name or from JSON.
 * resolve() tries the name first, then reads a file and passes its text to fromJson(), which
 * checks settings as it reads them and stops at the first bad one with a message. Unit rules start
 * as copies of the default behaviour, so the default is read before them. behaviourFor() then
 * searches the rules in order and falls back to the default.
 */
#include "platform/services/ads_profile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/data/reflection.h"

namespace engine {

namespace {

// Used until a JSON profile gives its own list.
InitializationStatus defaultAdapters() {
    return {{std::string(kAdsCoreAdapterName), AdapterStatus::State::Ready, "Atelier ads core"},
            {std::string(kExampleAdapterName), AdapterStatus::State::NotReady,
             "Example mediation adapter (no account configured)"}};
}

using Json = nlohmann::json;

// Reads the fields of one behaviour object over `into`; false with a message
// on the first bad value.
bool readBehaviour(const Json& j, AdUnitBehaviour& into, const std::string& where,
                   std::string& error) {
    if (!j.is_object()) {
        error = where + " must be an object";
        return false;
    }
    for (auto& [key, value] : j.items()) {
        // The unit's own key, already checked by fromJson. In the default object it is skipped
        // without effect.
        if (key == "match") continue;
        if (key == "load") {
            // A value that is not text becomes empty and falls into the same error as an unknown
            // word, instead of making get() throw.
            const std::string v = value.is_string() ? value.get<std::string>() : "";
            if (v == "fill")
                into.load = AdUnitBehaviour::Load::Fill;
            else if (v == "nofill")
                into.load = AdUnitBehaviour::Load::NoFill;
            else if (v == "error")
                into.load = AdUnitBehaviour::Load::Error;
            else {
                error = where + ".load must be \"fill\", \"nofill\" or \"error\"";
                return false;
            }
        } else if (key == "show") {
            const std::string v = value.is_string() ? value.get<std::string>() : "";
            if (v != "ok" && v != "fail") {
                error = where + ".show must be \"ok\" or \"fail\"";
                return false;
            }
            into.showFails = v == "fail";
        } else if (key == "loadSeconds" || key == "adSeconds") {
            if (!value.is_number() || value.get<double>() < 0) {
                error = where + "." + key + " must be a number of seconds, 0 or more";
                return false;
            }
            if (key == "loadSeconds")
                into.loadSeconds = value.get<double>();
            else
                into.adSeconds = value.get<double>();
        } else {
            error = where + ": unknown setting \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool readAdapters(const Json& j, InitializationStatus& into, std::string& error) {
    if (!j.is_array()) {
        error = "adapters must be a list";
        return false;
    }
    // The list replaces the built-in adapters instead of adding to them, so an empty list leaves
    // none.
    into.clear();
    for (const auto& a : j) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
            error = "every adapter needs a \"name\" text";
            return false;
        }
        // The types are checked first because value() below throws when a key is present with the
        // wrong type.
        if ((a.contains("ready") && !a["ready"].is_boolean()) ||
            (a.contains("description") && !a["description"].is_string())) {
            error = "an adapter's \"ready\" must be true or false and its \"description\" a text";
            return false;
        }
        AdapterStatus s;
        s.name = a["name"].get<std::string>();
        // Only the name is required: {"name": "X"} is read as ready, with "X" as its description
        // too.
        s.state =
            a.value("ready", true) ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady;
        s.description = a.value("description", s.name);
        into.push_back(std::move(s));
    }
    return true;
}

}  // namespace

AdsProfile::AdsProfile() : adapters_(defaultAdapters()) {}

// The same names are spelled out in named() and in the error text of resolve(), so a new profile
// has to be added in all three.
std::vector<std::string_view> AdsProfile::names() {
    return {"fill", "nofill", "error", "slow", "tiers", "showfail"};
}

std::optional<AdsProfile> AdsProfile::named(std::string_view name) {
    // Starts as the fill profile, so each branch changes only what differs: "slow" still fills,
    // but after 30 seconds instead of 1.
    AdsProfile p;
    p.name_ = std::string(name);
    if (name == "fill") return p;
    if (name == "nofill") {
        p.default_.load = AdUnitBehaviour::Load::NoFill;
    } else if (name == "error") {
        p.default_.load = AdUnitBehaviour::Load::Error;
    } else if (name == "slow") {
        p.default_.loadSeconds = 30.0;
    } else if (name == "tiers") {
        AdUnitBehaviour medium;
        medium.load = AdUnitBehaviour::Load::NoFill;
        // One rule on top of a default that fills, so a unit called "banner-medium" gets no fill
        // and "banner-low" fills.
        p.rules_.push_back({"medium", medium});
    } else if (name == "showfail") {
        p.default_.showFails = true;
    } else {
        // An unknown name is no error yet, as resolve() goes on to try it as a path.
        return std::nullopt;
    }
    return p;
}

std::optional<AdsProfile> AdsProfile::resolve(std::string_view nameOrFile, std::string& error) {
    // Names win over files, so a file called slow in the working folder has to be given as ./slow.
    if (auto p = named(nameOrFile)) return p;
    std::ifstream in{std::filesystem::path(nameOrFile)};
    if (!in) {
        error = "--ads: \"" + std::string(nameOrFile) +
                "\" is neither a profile (fill, nofill, error, slow, tiers, showfail) nor a "
                "readable JSON file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto p = fromJson(text.str(), error);
    if (!p) {
        // The message from fromJson knows only the setting, so the file is put in front of it.
        error = "--ads " + std::string(nameOrFile) + ": " + error;
        return std::nullopt;
    }
    p->name_ = std::string(nameOrFile);
    return p;
}

std::optional<AdsProfile> AdsProfile::fromJson(std::string_view text, std::string& error) {
    // Exceptions are turned off, so broken text comes back as a discarded value and is answered
    // with a message.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AdsProfile p;
    p.name_ = "custom";
    for (auto& [key, value] : j.items()) {
        if (key == "default") {
            if (!readBehaviour(value, p.default_, "default", error)) return std::nullopt;
        } else if (key == "initSeconds") {
            if (!value.is_number() || value.get<double>() < 0) {
                error = "initSeconds must be a number of seconds, 0 or more";
                return std::nullopt;
            }
            p.initSeconds_ = value.get<double>();
        } else if (key == "adapters") {
            if (!readAdapters(value, p.adapters_, error)) return std::nullopt;
        } else if (key != "units") {
            error = "unknown setting \"" + key + "\"";
            return std::nullopt;
        }
    }
    if (j.contains("units")) {
        const Json& units = j["units"];
        if (!units.is_array()) {
            error = "units must be a list";
            return std::nullopt;
        }
        for (size_t i = 0; i < units.size(); ++i) {
            const std::string where = "units[" + std::to_string(i) + "]";
            const Json& u = units[i];
            if (!u.is_object() || !u.contains("match") || !u["match"].is_string()) {
                error = where + " needs a \"match\" text";
                return std::nullopt;
            }
            // Starts from the default, then the unit's own keys go over it. With a default
            // loadSeconds of 2, {"match": "banner", "load": "nofill"} answers no fill with
            // loadSeconds still 2.
            Rule rule{u["match"].get<std::string>(), p.default_};
            if (!readBehaviour(u, rule.behaviour, where, error)) return std::nullopt;
            p.rules_.push_back(std::move(rule));
        }
    }
    return p;
}

// Matches any part of the identifier, case included, and the first rule wins: with "banner" listed
// before "banner-top", the unit "banner-top-1" gets the "banner" rule, so narrower rules belong
// first. The reference points into this profile and must not outlive it.
const AdUnitBehaviour& AdsProfile::behaviourFor(std::string_view unitId) const {
    for (const Rule& r : rules_)
        if (unitId.find(r.match) != std::string_view::npos) return r.behaviour;
    return default_;
}

}  // namespace engine

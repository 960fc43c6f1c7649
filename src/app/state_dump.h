#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The whole scene tree as JSON: every object with its path, active flag,
// components and their visible values (the input script's "dump" action).
nlohmann::json dumpSceneState();

}  // namespace app

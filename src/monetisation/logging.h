#pragma once

#include <string_view>

namespace game {

// The ads code's own log call.
class Logging {
  public:
    // Writes `message` to the platform log unless AdsManager::Logs is set.
    static void Log(std::string_view message);
};

}  // namespace game

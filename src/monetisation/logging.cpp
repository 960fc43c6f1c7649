/*
 * Forwards ads messages to the platform log at info level; AdsManager::Logs acts as a mute.
 */
#include "monetisation/logging.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"

namespace game {

void Logging::Log(std::string_view message) {
    if (AdsManager::Logs) return;
    engine::log().info(message);
}

}  // namespace game

#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "monetisation/ad_events.h"
#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/services/analytics_service.h"

namespace game {

// Sends the ad life-cycle steps to the analytics service, and checks the
// service's dependencies when its scene starts.
class Firebase_Events : public engine::Behaviour {
  public:
    // The analytics default application; empty until the check succeeded.
    std::shared_ptr<const engine::AnalyticsApp> app() const;

    // Sends the step's event, when it has a name.
    static void LogSender(AdEvents Log);
    // Logs "OMV -> " + the name, then sends the event without parameters.
    static void Firebase_Log(const std::string& log);

    void Start() override;

    static void reflect(engine::Reflector<Firebase_Events>& r);

  private:
    // The check answers on the service's worker thread; the answer lands here
    // and outlives the behaviour if the scene is gone by then.
    struct Handle {
        std::mutex mutex;
        std::shared_ptr<const engine::AnalyticsApp> app;
    };
    std::shared_ptr<Handle> handle_ = std::make_shared<Handle>();
};

}  // namespace game

/*
 * Turns ad steps into analytics events and keeps the analytics application once its dependencies
 * are confirmed. LogSender maps a step to a name and passes it to Firebase_Log, which needs no
 * instance. Start begins an asynchronous check whose answer is stored in the shared Handle, where
 * app() reads it under the same mutex.
 */
#include "monetisation/firebase_events.h"

#include "monetisation/logging.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/services/services.h"

namespace game {

// Returns its own shared pointer, copied under the lock, so the caller can go on using it after
// the mutex is released.
std::shared_ptr<const engine::AnalyticsApp> Firebase_Events::app() const {
    std::lock_guard lock(handle_->mutex);
    return handle_->app;
}

void Firebase_Events::LogSender(AdEvents Log) {
    if (auto name = analyticsEventName(Log)) Firebase_Log(std::string(*name));
}

void Firebase_Events::Firebase_Log(const std::string& log) {
    Logging::Log("OMV -> " + log);
    if (engine::Services::exists()) engine::Services::current().analytics().logEvent(log);
}

void Firebase_Events::Start() {
    if (!engine::Services::exists()) return;
    auto& analytics = engine::Services::current().analytics();
    // Both references are fetched before the check starts, so the callback, which answers on a
    // worker thread, need not look up the engine or the services there.
    engine::Log& platformLog = engine::log();
    // Held weakly: if the behaviour and its handle_ are gone when the answer comes, lock() yields
    // null and the result is dropped.
    std::weak_ptr<Handle> handle = handle_;
    analytics.checkAndFixDependencies(
        [handle, &analytics, &platformLog](engine::DependencyStatus status) {
            if (status != engine::DependencyStatus::Available) {
                platformLog.info("Could not resolve all Firebase dependencies: " +
                                 std::string(engine::dependencyStatusName(status)));
                return;
            }
            if (auto h = handle.lock()) {
                std::lock_guard lock(h->mutex);
                h->app = analytics.defaultApp();
            }
        });
}

void Firebase_Events::reflect(engine::Reflector<Firebase_Events>&) {}

ATELIER_REGISTER(Firebase_Events)

}  // namespace game

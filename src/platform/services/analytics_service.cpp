/*
 * Keeps a list of logged event names, mirrors each as a JSON line in a file, and answers
 * dependency checks through the worker. checkAndFixDependencies() just queues a callback; update()
 * answers the queue with the configured status and, when that is Available, creates the app that
 * defaultApp() returns. One mutex guards the list, the file, the queue and the app, so events may
 * be logged from several threads.
 */
#include "platform/services/analytics_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/services/service_worker.h"

namespace engine {

std::string_view dependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsService::AnalyticsService(Engine& engine, ServiceWorker& worker)
    : engine_(engine), worker_(worker) {}

void AnalyticsService::configure(std::filesystem::path file, DependencyStatus checkAnswer) {
    std::lock_guard lock(mutex_);
    checkAnswer_ = checkAnswer;
    events_.clear();
    app_.reset();
    file_.close();
    path_ = std::move(file);
    if (path_.empty()) return;
    // Append mode keeps the events of earlier runs. A successful open also clears the fail bit
    // that closing an unopened stream sets.
    file_.open(path_, std::ios::app);
    if (!file_)
        engine_.log().warning("Analytics events cannot be written to " + path_.string() +
                              "; they are kept in memory only");
}

void AnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    std::lock_guard lock(mutex_);
    pendingChecks_.push_back(std::move(done));
}

std::shared_ptr<const AnalyticsApp> AnalyticsService::defaultApp() const {
    std::lock_guard lock(mutex_);
    return app_;
}

void AnalyticsService::logEvent(std::string_view name) {
    const double time = engine_.clock().unscaledTime();
    std::lock_guard lock(mutex_);
    events_.emplace_back(name);
    if (!file_) return;
    // An event "start" at 12.5 s becomes {"event":"start","time":12.5}, since the library sorts
    // the keys.
    file_ << nlohmann::json{{"time", time}, {"event", name}}.dump() << '\n';
    file_.flush();
}

std::vector<std::string> AnalyticsService::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void AnalyticsService::update() {
    std::vector<std::function<void()>> answers;
    {
        std::lock_guard lock(mutex_);
        if (pendingChecks_.empty()) return;
        const DependencyStatus status = checkAnswer_;
        // Created before the answers go out, so that a callback told Available can already fetch
        // defaultApp().
        if (status == DependencyStatus::Available && !app_) app_ = std::make_shared<AnalyticsApp>();
        for (auto& check : pendingChecks_)
            answers.push_back([check, status] {
                if (check) check(status);
            });
        pendingChecks_.clear();
    }
    // Called after the lock is released: the mutex is not recursive, so a callback that logged an
    // event while it was held could deadlock.
    worker_.runBatch(std::move(answers));
}

}  // namespace engine

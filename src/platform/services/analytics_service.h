#pragma once
// The analytics stand-in: a dependency check answered on its worker thread,
// a default application handle, and events logged by name, appended in
// order to analytics.jsonl in the data directory with their time.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class ServiceWorker;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
std::string_view dependencyStatusName(DependencyStatus s);

struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class AnalyticsService {
  public:
    AnalyticsService(Engine& engine, ServiceWorker& worker);

    // `file`: the event file (empty: events are kept in memory only).
    // `checkAnswer`: what the dependency check reports.
    void configure(std::filesystem::path file, DependencyStatus checkAnswer);

    // Answers with a status on the SDK's worker thread, at the next frame.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    // The default application, once the dependencies were found available.
    std::shared_ptr<const AnalyticsApp> defaultApp() const;
    // Logs an event without parameters. Safe from any thread.
    void logEvent(std::string_view name);

    // Every event logged since configure, in order.
    std::vector<std::string> events() const;
    void update();

  private:
    Engine& engine_;
    ServiceWorker& worker_;
    DependencyStatus checkAnswer_ = DependencyStatus::Available;
    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::ofstream file_;
    std::vector<std::string> events_;
    std::vector<std::function<void(DependencyStatus)>> pendingChecks_;
    std::shared_ptr<const AnalyticsApp> app_;
};

}  // namespace engine

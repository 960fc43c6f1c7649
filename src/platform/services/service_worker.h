#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The stand-ins' own worker thread: the thread a real SDK answers on when it
// is not told to use the main thread. The main thread hands over a batch of
// answers and waits until the worker has run them, so that a headless run
// stays deterministic while the answers still run off the main thread.
class ServiceWorker {
  public:
    ServiceWorker();
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Runs `jobs` in order on the worker and returns when they are done.
    void runBatch(std::vector<std::function<void()>> jobs);
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine

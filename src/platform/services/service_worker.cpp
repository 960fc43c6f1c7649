/*
 * Runs batches of jobs on a second thread while the caller blocks, or directly on the caller in a
 * browser build. Under mutex_, busy_ marks a batch from handover until its last job returns.
 */
#include "platform/services/service_worker.h"

namespace engine {

// A browser page without shared memory has one thread: the answers run on it.
#ifdef __EMSCRIPTEN__
ServiceWorker::ServiceWorker() = default;
ServiceWorker::~ServiceWorker() = default;

void ServiceWorker::runBatch(std::vector<std::function<void()>> jobs) {
    for (auto& job : jobs) job();
}

void ServiceWorker::loop() {}
#else
ServiceWorker::ServiceWorker() : thread_([this] { loop(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ServiceWorker::runBatch(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) return;
    std::unique_lock lock(mutex_);
    jobs_ = std::move(jobs);
    busy_ = true;
    wake_.notify_one();
    // Waiting releases the mutex, which lets loop() take the batch. A job must not call runBatch()
    // itself, as the worker would wait for itself.
    done_.wait(lock, [this] { return !busy_; });
}

void ServiceWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return busy_ || stopping_; });
        // Testing busy_ before stopping_ lets a batch already handed over finish before the thread
        // ends.
        if (busy_) {
            auto jobs = std::move(jobs_);
            jobs_.clear();
            lock.unlock();
            for (auto& job : jobs) job();
            lock.lock();
            busy_ = false;
            done_.notify_all();
            continue;
        }
        if (stopping_) return;
    }
}

#endif

}  // namespace engine

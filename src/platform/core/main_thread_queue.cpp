#include "platform/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
    if (wakeUp_) wakeUp_();
}

void MainThreadQueue::drain() {
    // The kept vector swaps in and out, so work posted while this runs waits
    // for the next frame and no drain allocates.
    std::vector<std::function<void()>> work;
    work.swap(running_);
    {
        std::lock_guard lock(mutex_);
        work.swap(pending_);
    }
    for (auto& fn : work) fn();
    work.clear();
    running_.swap(work);
}

bool MainThreadQueue::hasPending() {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

void MainThreadQueue::setWakeUp(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(fn);
}

}  // namespace engine

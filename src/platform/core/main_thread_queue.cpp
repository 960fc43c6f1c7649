#include "platform/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(pending_);
    }
    for (auto& fn : work) fn();
}

}  // namespace engine

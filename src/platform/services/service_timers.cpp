#include "platform/services/service_timers.h"

#include <algorithm>

namespace engine {

void ServiceTimers::after(double now, double seconds, std::function<void()> fn) {
    pending_.push_back({now + std::max(0.0, seconds), nextOrder_++, std::move(fn)});
}

void ServiceTimers::runDue(double now) {
    // Small tolerance so that 0.5 s after a frame boundary fires on the frame
    // that reaches it despite float sums of 1/60.
    constexpr double kSlack = 1e-6;
    for (;;) {
        auto due = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (due == pending_.end() || due->due > now + kSlack) return;
        auto fn = std::move(due->fn);
        pending_.erase(due);
        fn();
    }
}

}  // namespace engine

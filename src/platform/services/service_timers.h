#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work a stand-in has promised for later, on the engine's real-time clock
// (the simulated clock in headless runs, so timings are deterministic).
// Real time, because a real SDK keeps its own time while the game's time
// scale is 0.
class ServiceTimers {
  public:
    // Runs `fn` once `seconds` of real time have passed after `now`.
    void after(double now, double seconds, std::function<void()> fn);
    // Runs everything due at `now`, earliest first (ties in the order asked);
    // work added while running waits for a later call unless already due.
    void runDue(double now);
    bool empty() const { return pending_.empty(); }
    void clear() { pending_.clear(); }

  private:
    struct Pending {
        double due;
        long order;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
    long nextOrder_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work posted from other threads (service stand-ins) and run on the main
// thread at the start of the next frame.
class MainThreadQueue {
  public:
    MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}
    void post(std::function<void()> fn);
    void drain();
    bool hasPending();
    // Called (on the posting thread) after each post: a window that sleeps
    // between frames wakes for the work.
    void setWakeUp(std::function<void()> fn);
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // kept, so a drain allocates nothing
    std::function<void()> wakeUp_;
    std::thread::id mainThread_;
};

}  // namespace engine

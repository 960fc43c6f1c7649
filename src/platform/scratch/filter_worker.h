#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/scratch/picture_filter.h"

struct SDL_Thread;

namespace engine {

// Filtered copies made off the main thread, so that a game that draws every
// frame (the window) goes on drawing while a look is made. One SDL thread
// (SDL and its image library keep per-thread state that only their own
// threads free) makes the copies in the order asked. The asker keeps each
// copy's order and looks at it once a frame; an order let go before the
// thread starts it is never made, one let go later is dropped when made.
// Runs that must repeat exactly (headless, tests) make copies at once
// instead: the window switches the worker on.
class FilterWorker {
  public:
    // One copy asked for: the thread fills it in, then marks it ready.
    class Order {
      public:
        bool ready() const { return ready_.load(std::memory_order_acquire); }
        // Once ready: the copy, or null with what went wrong.
        const Sprite& copy() const { return copy_; }
        const FilterProblem& problem() const { return problem_; }

      private:
        friend class FilterWorker;
        FilterRequest request_;
        Sprite copy_;
        FilterProblem problem_;
        std::atomic<bool> ready_{false};
    };

    static FilterWorker& instance();

    FilterWorker() = default;
    ~FilterWorker();
    FilterWorker(const FilterWorker&) = delete;
    FilterWorker& operator=(const FilterWorker&) = delete;

    // Whether looks are made here while frames go on (the window), or at
    // once in the frame that asks (the default).
    void setInBackground(bool on) { inBackground_ = on; }
    bool inBackground() const { return inBackground_; }

    // Queues a copy (the thread starts with the first).
    std::shared_ptr<const Order> submit(FilterRequest request);
    // Blocks until every order handed over so far is made or dropped.
    void waitUntilIdle();
    // Holds queued orders back until released, or lets the next `orders`
    // through meanwhile (tests keep a look in flight, or half made).
    void hold(bool on);
    void letThrough(int orders);

  private:
    static int run(void* worker);
    void work();
    bool blocked() const;  // called with the mutex held

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<Order>> queue_;
    bool inBackground_ = false;
    bool working_ = false;
    bool held_ = false;
    int passes_ = 0;  // orders let through while held
    bool stopping_ = false;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace engine

/*
 * Hands sprite copies to one SDL thread, started by the first submission, through a queue guarded
 * by a mutex. The queue holds weak pointers, so the asker's own pointer keeps an order alive until
 * the thread takes it up. Where no thread can run, submit() makes the copy itself before
 * returning.
 */
#include "platform/scratch/filter_worker.h"

#include <SDL2/SDL.h>

namespace engine {

FilterWorker& FilterWorker::instance() {
    static FilterWorker worker;
    return worker;
}

FilterWorker::~FilterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined with the mutex released, since the thread needs it to see stopping_; a copy under way
    // is finished first.
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

std::shared_ptr<const FilterWorker::Order> FilterWorker::submit(FilterRequest request) {
    auto order = std::make_shared<Order>();
    order->request_ = std::move(request);
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard lock(mutex_);
        if (!thread_) thread_ = SDL_CreateThread(&FilterWorker::run, "look-filter", this);
        if (thread_) {
            queue_.push_back(order);
            wake_.notify_one();
            return order;
        }
    }
#endif
    // No thread to hand it to (a browser page has one): made now, taken next frame.
    order->copy_ = makeFilteredSprite(order->request_, order->problem_);
    order->ready_.store(true, std::memory_order_release);
    return order;
}

void FilterWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() || blocked()) && !working_; });
}

void FilterWorker::hold(bool on) {
    {
        std::lock_guard lock(mutex_);
        held_ = on;
        passes_ = 0;
    }
    wake_.notify_all();
}

void FilterWorker::letThrough(int orders) {
    {
        std::lock_guard lock(mutex_);
        passes_ += orders;
    }
    wake_.notify_all();
}

bool FilterWorker::blocked() const {
    return held_ && passes_ <= 0;
}

int FilterWorker::run(void* worker) {
    static_cast<FilterWorker*>(worker)->work();
    return 0;
}

void FilterWorker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && !blocked()); });
        if (stopping_) return;
        // Null when the asker has let the order go: it is then skipped and uses up no pass.
        std::shared_ptr<Order> order = queue_.front().lock();
        queue_.pop_front();
        if (order && held_) --passes_;
        if (order) {
            // The copy is made unlocked so that submit() need not wait for it; working_ tells
            // waitUntilIdle() that an empty queue is not yet the end.
            working_ = true;
            lock.unlock();
            order->copy_ = makeFilteredSprite(order->request_, order->problem_);
            // The release store pairs with the acquire in ready(): whoever sees true also sees the
            // finished copy_ and problem_.
            order->ready_.store(true, std::memory_order_release);
            // An order its asker let go meanwhile, and its copy, go here.
            order.reset();
            lock.lock();
            working_ = false;
        }
        if (queue_.empty() || blocked()) idle_.notify_all();
    }
}

}  // namespace engine

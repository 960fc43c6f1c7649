/*
 * Runs jobs that make SDL surfaces, one at a time and in order, on a background thread that the
 * first submit() starts; under Emscripten submit() runs the job itself. Each result waits in
 * finished_ under its ticket until takeFinished() hands it over, and from then on the destructor
 * no longer frees it. With the thread, mutex_ guards the queue, results and flags, but a job runs
 * unlocked.
 */
#include "platform/render/raster_worker.h"

namespace engine {

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Queued jobs are dropped, but a running one finishes; joining first lets its surface reach
    // finished_ before the loop frees what is left.
    if (thread_.joinable()) thread_.join();
    for (Finished& f : finished_)
        if (f.surface) SDL_FreeSurface(f.surface);
}

uint64_t RasterWorker::submit(Job job) {
#ifdef __EMSCRIPTEN__
    // A browser page without shared memory has one thread: the job runs now
    // and is taken with the others at the next frame.
    const uint64_t now = nextTicket_++;
    finished_.push_back({now, job()});
    return now;
#else
    uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        queue_.emplace_back(ticket, std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return ticket;
#endif
}

void RasterWorker::takeFinished(std::vector<Finished>& into) {
    // Emptied first because the swap turns this vector into finished_, where old results would be
    // handed out again.
    into.clear();
    std::lock_guard lock(mutex_);
    into.swap(finished_);
}

void RasterWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() || held_) && !working_; });
}

void RasterWorker::hold(bool on) {
    {
        std::lock_guard lock(mutex_);
        held_ = on;
    }
    wake_.notify_all();
}

void RasterWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && !held_); });
        if (stopping_) return;
        auto [ticket, job] = std::move(queue_.front());
        queue_.pop_front();
        // Set before unlocking, so waitUntilIdle() cannot take an empty queue for idle while the
        // last job still runs.
        working_ = true;
        lock.unlock();
        SDL_Surface* surface = job();
        job = nullptr;  // what it holds goes here, off the main thread
        lock.lock();
        working_ = false;
        finished_.push_back({ticket, surface});
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine

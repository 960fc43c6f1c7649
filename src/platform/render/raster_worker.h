#pragma once

// Internal to the renderer: pictures drawn off the main thread.

#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// One thread that draws pictures (rasterises SVG art) for the main thread,
// which hands over jobs and, once a frame, takes the finished surfaces to
// upload: only the thread that owns the renderer may make textures. The
// thread starts with the first job; at destruction it finishes the job in
// hand and the surfaces nobody took are freed. In a browser page, which has
// one thread, jobs run as they are handed over.
class RasterWorker {
  public:
    // Draws and returns a new surface (null when it could not).
    using Job = std::function<SDL_Surface*()>;
    struct Finished {
        uint64_t ticket = 0;
        SDL_Surface* surface = nullptr;  // the taker owns it
    };

    RasterWorker() = default;
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Queues a job; its ticket comes back with its surface.
    uint64_t submit(Job job);
    // Moves the jobs finished so far into `into` (which is cleared first).
    void takeFinished(std::vector<Finished>& into);
    // Blocks until every job handed over so far has finished.
    void waitUntilIdle();
    // Jobs handed over so far.
    long submitted() const { return long(nextTicket_ - 1); }
    // Holds queued jobs back until released (tests use it to keep a job in flight).
    void hold(bool on);

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<uint64_t, Job>> queue_;
    std::vector<Finished> finished_;
    uint64_t nextTicket_ = 1;
    bool working_ = false;
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine

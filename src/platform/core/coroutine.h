#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// What a timed sequence is waiting for.
struct WaitState {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    double remaining = 0.0;
};

// A timed sequence: a C++20 coroutine that yields waits to the scheduler.
//
//   Task ShowInt() {
//       Time::setTimeScale(0);
//       co_await WaitForSecondsRealtime(2);
//       ...
//   }
class Task {
  public:
    struct promise_type {
        WaitState wait;
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    WaitState& wait() { return handle_.promise().wait; }
    const WaitState& wait() const { return handle_.promise().wait; }
    void resume() {
        handle_.promise().wait = {};
        handle_.resume();
    }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

  private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept { h.promise().wait = state; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits in game seconds (stopped while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double s) {
    return {{WaitState::Kind::GameSeconds, s}};
}
// Waits in real seconds (goes on while the time scale is 0).
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) {
    return {{WaitState::Kind::RealSeconds, s}};
}
// Waits until the next frame's update.
inline detail::WaitAwaiter NextFrame() {
    return {{WaitState::Kind::NextFrame, 0.0}};
}
// Waits until the current frame has been rendered.
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {{WaitState::Kind::EndOfFrame, 0.0}};
}

}  // namespace engine

#pragma once

#include <chrono>
#include <string>

namespace engine {

// When each step of the game's start-up began and ended, up to the window's
// first present: what the start-up benchmark breaks its figure down by. The
// clock is the steady clock, the system's monotonic one on Linux, so a
// launcher can measure from the moment it started the process. A step costs
// two clock reads; once start-up is over nothing more is kept.
class StartUpMarks {
  public:
    using Clock = std::chrono::steady_clock;

    // Times a step from its construction to its destruction.
    class Step {
      public:
        explicit Step(const char* name) : name_(name), begin_(Clock::now()) {}
        ~Step() { record(name_, begin_, Clock::now()); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        const char* name_;
        Clock::time_point begin_;
    };

    // A moment rather than a step.
    static void point(const char* name);
    static void record(const char* name, Clock::time_point begin, Clock::time_point end);
    // Print the marks on standard output when start-up ends.
    static void setPrinting(bool on);
    // Start-up is over (the first present): prints the marks if asked, then
    // stops keeping them. Later calls do nothing.
    static void finish();
    // Every mark so far, one line each in the order they ended:
    // "start-up NAME BEGIN END", microseconds on the steady clock.
    static std::string report();
};

}  // namespace engine

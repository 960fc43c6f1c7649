#include "platform/core/start_up_marks.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Start-up has about a dozen steps; a run that never presents (headless,
// tests) keeps no more than this.
constexpr size_t kMostMarks = 64;

struct Mark {
    const char* name;
    StartUpMarks::Clock::time_point begin, end;
};

// Steps end on the main thread and on the start-up workers alike.
struct Marks {
    std::mutex mutex;
    std::vector<Mark> marks;
    bool printing = false;
    // Read without the lock: every later frame's steps stop at it.
    std::atomic<bool> finished = false;
};

Marks& marks() {
    static Marks m;
    return m;
}

long long micros(StartUpMarks::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

}  // namespace

void StartUpMarks::point(const char* name) {
    const auto now = Clock::now();
    record(name, now, now);
}

void StartUpMarks::record(const char* name, Clock::time_point begin, Clock::time_point end) {
    Marks& m = marks();
    if (m.finished) return;
    std::lock_guard lock(m.mutex);
    if (!m.finished && m.marks.size() < kMostMarks) m.marks.push_back({name, begin, end});
}

void StartUpMarks::setPrinting(bool on) {
    Marks& m = marks();
    std::lock_guard lock(m.mutex);
    m.printing = on;
}

void StartUpMarks::finish() {
    Marks& m = marks();
    if (m.finished) return;
    const std::string lines = report();
    std::lock_guard lock(m.mutex);
    if (m.finished.exchange(true)) return;
    m.marks = {};
    if (m.printing) {
        std::fputs(lines.c_str(), stdout);
        std::fflush(stdout);
    }
}

std::string StartUpMarks::report() {
    Marks& m = marks();
    std::lock_guard lock(m.mutex);
    std::string out;
    for (const Mark& mark : m.marks)
        out += std::string("start-up ") + mark.name + " " + std::to_string(micros(mark.begin)) +
               " " + std::to_string(micros(mark.end)) + "\n";
    return out;
}

}  // namespace engine

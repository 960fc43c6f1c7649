// Time from launching the game in a window to its first present, and where it
// goes, under an Xvfb of its own:
//   build/bench/startup_bench [--runs N] [--renderer software|opengl|both]
//                             [--returning] [ATELIER_BINARY ...]
// Each run starts the game with --startup-times and reads the marks it prints
// at its first present; the runs of several binaries (say, before and after a
// change) take turns, so the machine's load falls on all of them alike. A
// first run starts from an empty data directory (the store is created); with
// --returning every run reuses one played before. Sound goes to SDL's dummy
// driver: there is no sound server under Xvfb.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The order the breakdown lists the steps in: the game's start-up order.
const std::vector<std::string> kSteps = {
    "main",       "data-dir", "store",      "audio",       "services", "window", "video",
    "sdl-window", "renderer", "build-list", "first-scene", "pictures", "draw",   "present"};
constexpr int kTimeoutMs = 20000;

struct Span {
    double begin = 0, end = 0;  // ms after launch
};
using Run = std::map<std::string, Span>;

double micros(Clock::time_point t) {
    return double(
        std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count());
}

// A child process with its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

std::optional<Child> spawn(const std::vector<std::string>& args,
                           const std::vector<std::string>& env) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    Child child;
    const int failed =
        posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    child.out = pipeFds[0];
    return child;
}

// Reads the child's output until `done` says it is complete, the pipe closes
// or the time runs out.
template <class Done>
std::string readUntil(int fd, Done done) {
    std::string text;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (!done(text)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, int(left)) <= 0) break;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    return text;
}

void stop(Child& child) {
    // SDL turns SIGTERM into a quit: the game closes as when the player does.
    kill(child.pid, SIGTERM);
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
}

// An X server on a free display, for as long as the bench runs.
struct Display {
    pid_t pid = -1;
    std::string name;

    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd",   fd,          "-screen",
                                         "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (failed) {
            close(fds[0]);
            return false;
        }
        const std::string number =
            readUntil(fds[0], [](const std::string& t) { return t.find('\n') != t.npos; });
        close(fds[0]);
        if (number.empty()) return false;
        name = ":" + number.substr(0, number.find('\n'));
        return true;
    }

    ~Display() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

std::vector<std::string> environmentFor(const std::string& display, const std::string& renderer) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("SDL_", 0) == 0) continue;
        env.push_back(var);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("SDL_RENDER_DRIVER=" + renderer);
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// One launch up to the first present; nothing when the game printed no marks.
std::optional<Run> launch(const std::string& binary, const std::string& renderer,
                          const std::string& display, const fs::path& dataDir) {
    const auto env = environmentFor(display, renderer);
    const std::vector<std::string> args = {binary, "--data-dir", dataDir.string(),
                                           "--startup-times"};
    const double launched = micros(Clock::now());
    auto child = spawn(args, env);
    if (!child) return std::nullopt;
    const std::string text = readUntil(child->out, [](const std::string& t) {
        const auto at = t.find("start-up present ");
        return at != t.npos && t.find('\n', at) != t.npos;
    });
    stop(*child);
    Run run;
    std::istringstream lines(text);
    std::string word, name;
    double begin, end;
    while (lines >> word >> name >> begin >> end)
        if (word == "start-up" && !run.count(name))
            run[name] = {(begin - launched) / 1000.0, (end - launched) / 1000.0};
    if (!run.count("present")) return std::nullopt;
    return run;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - double(below));
}

void report(const std::string& title, const std::vector<Run>& runs) {
    if (runs.empty()) {
        std::printf("%s: no run reached its first present\n\n", title.c_str());
        return;
    }
    std::vector<double> total;
    for (auto& r : runs) total.push_back(r.at("present").end);
    std::printf(
        "%s: first present %.1f ms median (quartiles %.1f to %.1f, range %.1f to %.1f) "
        "over %zu runs\n",
        title.c_str(), quantile(total, 0.5), quantile(total, 0.25), quantile(total, 0.75),
        quantile(total, 0.0), quantile(total, 1.0), runs.size());
    std::printf("  %-12s %10s %10s   (medians, ms after launch)\n", "step", "begins", "lasts");
    for (const std::string& step : kSteps) {
        std::vector<double> begins, lengths;
        for (auto& r : runs)
            if (auto it = r.find(step); it != r.end()) {
                begins.push_back(it->second.begin);
                lengths.push_back(it->second.end - it->second.begin);
            }
        if (begins.empty()) continue;
        std::printf("  %-12s %10.1f %10.1f\n", step.c_str(), quantile(begins, 0.5),
                    quantile(lengths, 0.5));
    }
    std::printf("\n");
}

int usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--runs N] [--renderer software|opengl|both] "
                 "[--returning] [ATELIER_BINARY ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::vector<std::string> renderers = {"software", "opengl"};
    bool returning = false;
    std::vector<std::string> binaries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1) return usage();
        } else if (arg == "--renderer" && i + 1 < argc) {
            const std::string r = argv[++i];
            if (r == "both") continue;
            if (r != "software" && r != "opengl") return usage();
            renderers = {r};
        } else if (arg == "--returning") {
            returning = true;
        } else if (arg.rfind("--", 0) == 0) {
            return usage();
        } else {
            binaries.push_back(fs::absolute(arg).string());
        }
    }
    if (binaries.empty()) binaries.push_back(fs::absolute("build/bench/atelier").string());

    Display display;
    if (!display.start()) {
        std::fprintf(stderr, "startup_bench: cannot start Xvfb (Debian package xvfb)\n");
        return 1;
    }
    char dirTemplate[] = "/tmp/startup-bench-XXXXXX";
    if (!mkdtemp(dirTemplate)) return 1;
    const fs::path work = dirTemplate;

    // The returning player's data directory, one per binary and renderer,
    // made by a first launch that is not counted.
    auto dataDir = [&](size_t b, const std::string& renderer, int run) {
        return work / (std::to_string(b) + "-" + renderer +
                       (returning ? std::string() : "-" + std::to_string(run)));
    };
    if (returning)
        for (size_t b = 0; b < binaries.size(); ++b)
            for (auto& r : renderers) launch(binaries[b], r, display.name, dataDir(b, r, 0));

    std::map<std::pair<size_t, std::string>, std::vector<Run>> results;
    for (int run = 0; run < runs; ++run)
        for (auto& r : renderers)
            for (size_t b = 0; b < binaries.size(); ++b)
                if (auto marks = launch(binaries[b], r, display.name, dataDir(b, r, run)))
                    results[{b, r}].push_back(*marks);
    std::error_code ec;
    fs::remove_all(work, ec);

    for (auto& r : renderers)
        for (size_t b = 0; b < binaries.size(); ++b)
            report(binaries[b] + ", " + r + (returning ? ", returning player" : ", first run"),
                   results[{b, r}]);
    return 0;
}

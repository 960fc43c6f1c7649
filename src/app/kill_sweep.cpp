#include "app/kill_sweep.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace app {

namespace {

// A copy that has not died by now is stuck; it is killed and reported.
constexpr auto kCopyTimeout = std::chrono::seconds(60);

// Waits for the copy to die; false when it had to be killed from here or
// ended some other way than by its own kill.
bool waitForKill(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kCopyTimeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The saved store with its write-ahead log, as the file system holds it now.
void copyStore(const std::filesystem::path& file, const std::filesystem::path& into) {
    std::filesystem::create_directories(into);
    for (const char* suffix : {"", "-wal"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from))
            std::filesystem::copy_file(from, into / (file.filename().string() + suffix),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace

KillSweep::KillSweep(long firstFrame, long lastFrame, std::filesystem::path folder)
    : firstFrame_(firstFrame), lastFrame_(lastFrame), folder_(std::move(folder)) {}

void KillSweep::beforeFrame(long framesRun, engine::Store& store) {
    if (dieAt_) {
        if (framesRun >= *dieAt_) raise(SIGKILL);
        return;
    }
    const long frame = framesRun + 1;
    if (frame < firstFrame_ || frame > lastFrame_) return;
    if (!store.persistent()) {
        if (frame == firstFrame_)
            engine::Engine::current().log().error("Kill sweep: the store is not saved to a file");
        return;
    }
    forkCopy(frame, store);
}

void KillSweep::runEnded() {
    if (dieAt_) raise(SIGKILL);
    if (forked_ > 0) report();
}

bool KillSweep::forkCopy(long frame, engine::Store& store) {
    const pid_t pid = fork();
    if (pid == 0) {
        startCopy(frame, store);
        return true;  // the copy plays on to its frame
    }
    ++forked_;
    if (pid < 0 || !waitForKill(pid)) ++failed_;
    return false;
}

void KillSweep::startCopy(long frame, engine::Store& store) {
    const std::filesystem::path into = folder_ / std::to_string(frame);
    try {
        copyStore(store.file(), into);
        store.continueIn(into / store.file().filename());
    } catch (const std::exception& e) {
        engine::Engine::current().log().error(std::string("Kill sweep: ") + e.what());
        _exit(1);
    }
    dieAt_ = frame;
}

void KillSweep::report() const {
    engine::Log& log = engine::Engine::current().log();
    if (failed_ > 0)
        log.error("Kill sweep: " + std::to_string(failed_) + " copies did not die at their frame");
    else
        log.info("Kill sweep: killed a copy at each of " + std::to_string(forked_) +
                 " frames from " + std::to_string(firstFrame_) + "; their stores are in " +
                 folder_.string());
}

}  // namespace app

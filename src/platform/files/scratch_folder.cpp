/*
 * Gives one run a folder of its own under the data directory, hands out file names inside it and
 * deletes it on destruction. The constructor registers the object first, then makes the parents,
 * sweeps out folders of dead runs and creates the new one last. A failed step logs a warning and
 * leaves path_ empty, which newFile and the destructor both check.
 */
#include "platform/files/scratch_folder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/files/private_files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

ScratchFolder*& active() {
    static ScratchFolder* folder = nullptr;
    return folder;
}

void warn(const std::string& line) {
    if (Engine::exists()) log().warning(line);
}

constexpr const char* kRunPrefix = "run-";

// The process a run folder "run-<pid>-XXXXXX" belongs to; 0 when the name is not one.
long ownerOf(const std::string& name) {
    if (name.rfind(kRunPrefix, 0) != 0) return 0;
    char* end = nullptr;
    // The 4 is the length of kRunPrefix, so the two must change together. "run-4312-aB3xYz" gives
    // 4312; "run-4312" has no dash after the number and gives 0.
    const long pid = std::strtol(name.c_str() + 4, &end, 10);
    return end && *end == '-' && pid > 0 ? pid : 0;
}

}  // namespace

ScratchFolder::ScratchFolder(const fs::path& dataDir) : previous_(active()) {
    active() = this;
    const fs::path parent = dataDir / "scratch";
    std::string error;
    if (dataDir.empty()) {
        warn("Scratch folder: no data directory to make it in");
        return;
    }
    if (!makePrivateFolder(dataDir, error)) {
        warn("Scratch folder: cannot create " + dataDir.string() + ": " + error);
        return;
    }
    if (!makeOwnFolder(parent, error)) {
        warn("Scratch folder: " + error);
        return;
    }
    removeLeftovers(parent);
    // mkdtemp makes a new folder of its own (0700) under a name nobody guessed.
    std::string name = (parent / (kRunPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(name.data())) {
        warn("Scratch folder: cannot create one in " + parent.string());
        return;
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // An object that is no longer the newest leaves the current one in place.
    if (active() == this) active() = previous_;
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

ScratchFolder* ScratchFolder::current() {
    return active();
}

fs::path ScratchFolder::newFile(const std::string& stem, const std::string& extension) {
    if (path_.empty()) return {};
    return path_ / (stem + "-" + std::to_string(++made_) + extension);
}

// A run that was killed could not clean up; its process is gone now.
void ScratchFolder::removeLeftovers(const fs::path& parent) const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const long pid = ownerOf(entry.path().filename().string());
        if (pid == 0 || pid == getpid()) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. Any failure other
        // than ESRCH, such as EPERM for another user's process, keeps the folder.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        fs::remove_all(entry.path(), ec);
    }
}

}  // namespace engine

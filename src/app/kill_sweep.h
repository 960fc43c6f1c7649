#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class Store;
}

namespace app {

// Kills copies of a headless run, one at each frame of a range, as a phone
// kills a game: before frame N-1 the run forks a copy that carries on with
// a copy of the saved store in <folder>/N/, plays that frame and dies by
// SIGKILL once N frames have run, leaving its store as a killed game leaves
// it. The run waits for each copy and goes on unharmed, so its own store
// ends with what an uninterrupted game keeps. Store writes reach the file
// only at the end of a frame, so a kill at each frame boundary meets every
// state a kill can leave.
class KillSweep {
  public:
    KillSweep(long firstFrame, long lastFrame, std::filesystem::path folder);

    // Called before each frame with the frames run so far (first frame >= 1):
    // in a copy it kills it at its frame, in the run it forks the next copy.
    void beforeFrame(long framesRun, engine::Store& store);

    // Called when the run ends: a copy whose frame never came dies here, with
    // the run's last state; the run reports what its copies did.
    void runEnded();

  private:
    // True in the copy that is to die at `frame`.
    bool forkCopy(long frame, engine::Store& store);
    void startCopy(long frame, engine::Store& store);
    void report() const;

    long firstFrame_;
    long lastFrame_;
    std::filesystem::path folder_;
    std::optional<long> dieAt_;  // set in a copy
    int forked_ = 0;
    int failed_ = 0;  // copies that did not die by their own kill
};

}  // namespace app

#pragma once

#include <string>
#include <vector>

#include "platform/fx/animation_clip.h"
#include "platform/fx/track_binding.h"

namespace engine {

class GameObject;

// One clip being played on an object: its clock and its bound tracks.
class ClipPlayback {
  public:
    // Binds every track and poses the clip's first frame at once.
    ClipPlayback(const AnimationClip& clip, GameObject& owner);

    // Moves the clock by `dt` clip seconds (negative plays backwards) and
    // poses the targets. A clip that does not loop stops at its end.
    void advance(float dt);

    const std::string& clipName() const { return name_; }
    float time() const { return time_; }
    bool finished() const { return finished_; }

  private:
    void pose() const;

    std::string name_;
    float length_;
    bool loop_;
    float time_ = 0.0f;
    bool finished_ = false;
    std::vector<TrackBinding> tracks_;
};

}  // namespace engine

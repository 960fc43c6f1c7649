#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/clip_playback.h"

namespace engine {

// Plays the designer's key-frame clips on its object and the objects below
// it. Switching the component off pauses the clip and switching it on again
// resumes it; an object that is deactivated and shown again starts over.
class AnimationPlayer : public Behaviour {
  public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;  // played on enable; the first clip when empty
    float speed = 1.0f;       // 0 freezes, 2 plays twice as fast, negative plays backwards
    bool playOnEnable = true;

    // Starts the named clip from its beginning; an unknown name is one designer
    // error and leaves the current clip playing.
    void Play(const std::string& clipName);
    // Stops where it is; the pose stays.
    void Stop();
    void setSpeed(float s) { speed = s; }
    // A clip is under way (also while paused or frozen at speed 0).
    bool isPlaying() const { return playback_ && !playback_->finished(); }
    // The clip playing or last played; empty when none.
    std::string currentClip() const { return playback_ ? playback_->clipName() : std::string(); }
    float time() const { return playback_ ? playback_->time() : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool updatesEveryFrame() const override { return isPlaying(); }
    // A copy binds its own tracks when it first plays.
    void afterClone(const Component& source) override;

    static void reflect(Reflector<AnimationPlayer>& r);

  private:
    const AnimationClip* findClip(const std::string& clipName) const;

    std::optional<ClipPlayback> playback_;
};

}  // namespace engine

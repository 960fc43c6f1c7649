/*
 * Runs a clip's clock and, after each change of time, applies the bound tracks in clip order.
 */
#include "platform/fx/clip_playback.h"

#include <cmath>

namespace engine {

ClipPlayback::ClipPlayback(const AnimationClip& clip, GameObject& owner)
    : name_(clip.name), length_(clip.duration()), loop_(clip.loop) {
    tracks_.reserve(clip.tracks.size());
    for (const AnimationTrack& track : clip.tracks) tracks_.emplace_back(track, owner, clip.name);
    pose();
}

void ClipPlayback::advance(float dt) {
    if (finished_ || dt == 0.0f) return;
    time_ += dt;
    if (loop_) {
        time_ = length_ > 0.0f ? std::fmod(time_, length_) : 0.0f;
        // fmod keeps the sign of the time: with length 2, playing backwards to -0.5 leaves -0.5,
        // which becomes 1.5.
        if (time_ < 0.0f) time_ += length_;
    } else if (time_ >= length_ || time_ <= 0.0f) {
        time_ = time_ >= length_ ? length_ : 0.0f;
        finished_ = true;
    }
    pose();
}

void ClipPlayback::pose() const {
    for (const TrackBinding& track : tracks_) track.apply(time_);
}

}  // namespace engine

/*
 * Keeps at most one ClipPlayback and drives it from the component's life cycle. Play and OnEnable
 * create it, Update feeds it scaled frame time, and Stop, cloning or the object's deactivation
 * drops it. The playback works from copies taken when it starts, so edits to `clips` show the next
 * time a clip is started.
 */
#include "platform/fx/animation_player.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflection.h"

namespace engine {

void AnimationPlayer::reflect(Reflector<AnimationPlayer>& r) {
    r.field("clips", &AnimationPlayer::clips);
    r.field("defaultClip", &AnimationPlayer::defaultClip);
    r.field("speed", &AnimationPlayer::speed);
    r.field("playOnEnable", &AnimationPlayer::playOnEnable);
    r.operation("Play", &AnimationPlayer::Play);
    r.operation("Stop", &AnimationPlayer::Stop);
    r.operation("SetSpeed", &AnimationPlayer::setSpeed);
}
ATELIER_REGISTER(AnimationPlayer)

void AnimationPlayer::Play(const std::string& clipName) {
    const AnimationClip* clip = findClip(clipName);
    if (!clip) {
        log().designerError("AnimationPlayer on '" + gameObject().path() + "': no clip named '" +
                            clipName + "'");
        return;
    }
    // Replaces a running playback, so playing the current clip again restarts it at time 0.
    playback_.emplace(*clip, gameObject());
}

void AnimationPlayer::Stop() {
    playback_.reset();
}

void AnimationPlayer::OnEnable() {
    // A finished playback also counts here, so switching the component back on does not replay a
    // clip that has ended.
    if (playback_ || !playOnEnable) return;
    if (!defaultClip.empty())
        Play(defaultClip);
    else if (!clips.empty())
        playback_.emplace(clips.front(), gameObject());
}

// Still enabled here means the object itself went away: it starts over when
// it comes back. A component switched off keeps its place.
void AnimationPlayer::OnDisable() {
    if (enabled()) playback_.reset();
}

void AnimationPlayer::Update() {
    if (playback_) playback_->advance(Time::deltaTime() * speed);
}

void AnimationPlayer::afterClone(const Component&) {
    playback_.reset();
}

const AnimationClip* AnimationPlayer::findClip(const std::string& clipName) const {
    // With duplicate names the first clip wins.
    for (const AnimationClip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

}  // namespace engine

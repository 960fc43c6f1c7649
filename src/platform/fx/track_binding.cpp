/*
 * Resolves a track's path and component once, then writes sampled key values to them on each
 * apply. The constructor sorts its own copy of the keys and reports a failed lookup; apply later
 * splits sprite, fill and alpha tracks from those that go to the Transform. `target_` is set only
 * when binding succeeds, which is how apply knows to do nothing for a broken track.
 */
#include "platform/fx/track_binding.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace engine {

TrackBinding::TrackBinding(AnimationTrack track, GameObject& owner, const std::string& clipName)
    : track_(std::move(track)) {
    // Must come before any apply, since sampling relies on time order; the clip's own key list is
    // left as it was.
    track_.sortKeys();
    const std::string where = "AnimationPlayer on '" + owner.path() + "', clip '" + clipName +
                              "', track '" + track_.path + "': ";
    Transform* found = owner.transform().find(track_.path);
    if (!found) {
        log().designerError(where + "no such child object");
        return;
    }
    if (!bind(found->gameObject()))
        log().designerError(
            where + "the object has no " +
            (track_.property == AnimatedProperty::Alpha ? "Graphic or CanvasGroup" : "Image"));
}

bool TrackBinding::bind(GameObject& target) {
    switch (track_.property) {
        case AnimatedProperty::Sprite:
        case AnimatedProperty::Fill:
            image_ = target.getComponent<Image>();
            if (!image_) return false;
            break;
        case AnimatedProperty::Alpha:
            group_ = target.getComponent<CanvasGroup>();
            // The Graphic is looked up only without a CanvasGroup, so a target with both fades
            // through its group.
            if (!group_) graphic_ = target.getComponent<Graphic>();
            if (!group_ && !graphic_) return false;
            break;
        // The remaining properties live on the Transform and need no component lookup.
        default:
            break;
    }
    target_ = &target;
    return true;
}

void TrackBinding::apply(float time) const {
    GameObject* target = target_.get();
    if (!target || track_.keys.empty()) return;
    if (track_.property == AnimatedProperty::Sprite) {
        if (Image* image = image_.get()) image->sprite = track_.sampleSprite(time);
        return;
    }
    const glm::vec3 v = track_.sampleValue(time);
    switch (track_.property) {
        case AnimatedProperty::Fill:
            if (Image* image = image_.get()) image->setFillAmount(v.x);
            break;
        case AnimatedProperty::Alpha:
            if (CanvasGroup* group = group_.get())
                group->alpha = v.x;
            else if (Graphic* graphic = graphic_.get())
                graphic->setAlpha(v.x);
            break;
        default:
            applyValue(target->transform(), v);
            break;
    }
}

// Transform tracks set only the axes their keys give.
void TrackBinding::applyValue(Transform& t, glm::vec3 v) const {
    const int size = track_.valueSize();
    auto overlay = [&](auto base) {
        // Starts from the current value and replaces the leading axes: keys of (5, 7) over a
        // position of (1, 2, 3) give (5, 7, 3). The smaller of the two sizes is used, so a third
        // number is ignored for the two-axis anchored position. The first key's size decides for
        // the whole track.
        for (int i = 0; i < std::min<int>(size, base.length()); ++i) base[i] = v[i];
        return base;
    };
    switch (track_.property) {
        case AnimatedProperty::Position:
            t.setLocalPosition(overlay(t.localPosition()));
            break;
        case AnimatedProperty::Anchored:
            t.setAnchoredPosition(overlay(t.anchoredPosition()));
            break;
        case AnimatedProperty::Rotation: {
            glm::vec3 angles = t.localEulerAngles();
            // A single number turns about z, where overlay would have put it in x: 90 over (10,
            // 20, 30) gives (10, 20, 90).
            if (size == 1)
                angles.z = v.x;
            else
                angles = overlay(angles);
            t.setLocalEulerAngles(angles);
            break;
        }
        case AnimatedProperty::Scale:
            // A single number scales evenly, so 2 gives (2, 2, 2).
            t.setLocalScale(size == 1 ? glm::vec3(v.x) : overlay(t.localScale()));
            break;
        default:
            break;
    }
}

}  // namespace engine

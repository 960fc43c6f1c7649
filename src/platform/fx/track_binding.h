#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"

namespace engine {

class GameObject;
class Transform;
class Image;
class Graphic;
class CanvasGroup;

// A track tied to the object and component it moves.
class TrackBinding {
  public:
    // Finds the track's object under `owner` and the component its property
    // needs. Anything missing is one designer error and leaves the track still.
    TrackBinding(AnimationTrack track, GameObject& owner, const std::string& clipName);

    // Poses the target as the track has it `time` seconds into the clip.
    void apply(float time) const;

  private:
    bool bind(GameObject& target);
    void applyValue(Transform& t, glm::vec3 v) const;

    AnimationTrack track_;
    Ref<GameObject> target_;
    Ref<Image> image_;
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
};

}  // namespace engine

#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies every graphic below;
// blocksRaycasts false lets pointer hits pass through to what lies beneath;
// interactable false greys out every button and slider below. A disabled
// group has no effect.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group on `object` and above it.
    static float alphaAbove(const GameObject& object);
    // False when an enabled group on `object` or above it is not interactable.
    static bool interactableAbove(const GameObject& object);
    // False when an enabled group on `object` or above it lets hits pass through.
    static bool blocksRaycastsAbove(const GameObject& object);

    static void reflect(Reflector<CanvasGroup>& r);
};

}  // namespace engine

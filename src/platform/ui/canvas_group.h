#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies every graphic below;
// blocksRaycasts false lets pointer hits pass through to what lies beneath.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void reflect(Reflector<CanvasGroup>& r);
};

}  // namespace engine

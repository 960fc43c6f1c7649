#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/draw_order.h"

namespace engine {

class GameObject;
class SceneManager;

// The object of the top-most graphic under a screen point that takes pointer
// hits: a raycast target whose rectangle holds the point, inside the clip of
// any scroll panel around it, and not under a canvas group that lets hits
// pass through. Null when nothing is hit.
GameObject* raycastUi(const std::vector<DrawEntry>& order, glm::vec2 screen);
GameObject* raycastUi(SceneManager& scenes, glm::vec2 screen);

}  // namespace engine

/*
 * Finds the object under a pointer by walking the draw list from its end, where the last-drawn
 * entries are, and returning the first that accepts the point.
 */
#include "platform/ui/raycaster.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {

bool takesHit(const DrawEntry& e, glm::vec2 screen) {
    // Drawables that are not a Graphic fail this cast, so hits fall through them.
    const auto* g = dynamic_cast<const Graphic*>(e.component);
    if (!g || !g->raycastTarget || !e.blocksRaycasts) return false;
    if (e.clip && !e.clip->contains(screen)) return false;
    return rectangleContainsScreenPoint(g->transform(), screen);
}

}  // namespace

GameObject* raycastUi(const std::vector<DrawEntry>& order, glm::vec2 screen) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (takesHit(*it, screen)) return &it->component->gameObject();
    return nullptr;
}

GameObject* raycastUi(SceneManager& scenes, glm::vec2 screen) {
    return raycastUi(drawOrder(scenes), screen);
}

}  // namespace engine

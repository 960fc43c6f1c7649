/*
 * Works out how the groups on an object and its ancestors combine, through one upward walk shared
 * by three queries. Nothing is cached, so each call sees the current parents and group settings.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

namespace {

// Calls `fn` for every enabled group on `object` and its ancestors, nearest
// first, until it returns false.
template <class Fn>
void forEachGroupAbove(const GameObject& object, Fn fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>())
            if (g->enabled() && !fn(*g)) return;
}

}  // namespace

float CanvasGroup::alphaAbove(const GameObject& object) {
    float alpha = 1.0f;
    forEachGroupAbove(object, [&](const CanvasGroup& g) {
        // Clamped per group, before multiplying, so an alpha of 2 cannot cancel out a 0.5
        // elsewhere in the chain.
        alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::interactableAbove(const GameObject& object) {
    bool on = true;
    // The assignment is also the return value: the first false ends the walk and stays in `on`.
    // With no enabled group the answer is true.
    forEachGroupAbove(object, [&](const CanvasGroup& g) { return on = g.interactable; });
    return on;
}

bool CanvasGroup::blocksRaycastsAbove(const GameObject& object) {
    bool on = true;
    forEachGroupAbove(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
    return on;
}

void CanvasGroup::reflect(Reflector<CanvasGroup>& r) {
    r.field("alpha", &CanvasGroup::alpha);
    r.field("interactable", &CanvasGroup::interactable);
    r.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

ATELIER_REGISTER(CanvasGroup)

}  // namespace engine

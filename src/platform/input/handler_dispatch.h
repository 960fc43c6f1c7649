#pragma once

#include <vector>

#include "platform/core/events.h"
#include "platform/core/game_object.h"

namespace engine {

// Finding and calling pointer handlers. Only components that are enabled on
// active objects take part, checked again right before each call, because a
// handler may disable or deactivate another mid-event.

// The first object from `hit` upwards with an enabled component playing any of `Roles`.
template <class... Roles>
GameObject* findHandler(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (((dynamic_cast<Roles*>(c.get()) != nullptr) || ...) && c->isActiveAndEnabled())
                return &t->gameObject();
    return nullptr;
}

// Calls `handler` on every enabled component of `target` that plays `Role`.
template <class Role>
void sendPointerEvent(GameObject* target, void (Role::*handler)(PointerEvent&), PointerEvent& e) {
    if (!target) return;
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (dynamic_cast<Role*>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) (dynamic_cast<Role*>(c)->*handler)(e);
    }
}

}  // namespace engine

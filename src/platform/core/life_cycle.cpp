/*
 * Drives Awake, OnEnable, OnDisable and OnDestroy for the behaviours of an object tree. Activation
 * goes from an object down to its children, destruction from the children up. Hooks may add,
 * remove or destroy things, so the walks run over snapshots of Refs, and flags on each behaviour
 * keep a hook from running twice in a row.
 */
#include "platform/core/life_cycle.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace engine {

namespace {
// Components may be added or removed by the very calls we make, so walk a
// snapshot of references.
std::vector<Ref<Behaviour>> behavioursOf(GameObject& object) {
    std::vector<Ref<Behaviour>> out;
    for (auto& c : object.components())
        if (auto* b = c->asBehaviour()) out.emplace_back(b);
    return out;
}
std::vector<Ref<GameObject>> childrenOf(GameObject& object) {
    std::vector<Ref<GameObject>> out;
    for (auto* t : object.transform().children()) out.emplace_back(&t->gameObject());
    return out;
}
}  // namespace

void LifeCycle::activate(GameObject& root) {
    if (!root.scene().live() || !root.activeInHierarchy()) return;
    Ref<GameObject> self(&root);
    for (auto& ref : behavioursOf(root)) {
        Behaviour* b = ref.get();
        // An earlier Awake or OnEnable in this loop may have destroyed this behaviour or switched
        // the object off, so both are checked again.
        if (!b || b->destroyed_ || !self || !root.activeInHierarchy()) continue;
        if (!b->awoken_) {
            // Set before the call, so that a nested activation from inside Awake doesn't run it
            // again.
            b->awoken_ = true;
            b->Awake();
        }
        if (ref && root.activeInHierarchy() && b->enabled()) enable(*b);
    }
    if (!self || !root.activeInHierarchy()) return;
    for (auto& child : childrenOf(root))
        if (child && child->activeSelf()) activate(*child);
}

void LifeCycle::deactivate(GameObject& root) {
    if (!root.scene().live()) return;
    for (auto& ref : behavioursOf(root)) {
        if (Behaviour* b = ref.get()) {
            // OnDisable runs first, so a delayed call it makes is cancelled below too.
            disable(*b);
            Engine::current().scheduler().stopAll(*b);
            Engine::current().scheduler().cancelInvokes(*b);
        }
    }
    for (auto& child : childrenOf(root))
        if (child && child->activeSelf()) deactivate(*child);
}

void LifeCycle::enable(Behaviour& b) {
    if (b.onEnableCalled_ || b.destroyed_) return;
    b.onEnableCalled_ = true;
    b.OnEnable();
    // Switching off and on again before Start has run must not queue it a second time.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        Engine::current().queueStart(b);
    }
}

void LifeCycle::disable(Behaviour& b) {
    if (!b.onEnableCalled_) return;
    b.onEnableCalled_ = false;
    b.OnDisable();
}

void LifeCycle::destroy(GameObject& root) {
    for (auto& child : childrenOf(root))
        if (child) destroy(*child);
    for (auto& ref : behavioursOf(root))
        if (Behaviour* b = ref.get()) destroy(*b);
}

void LifeCycle::destroy(Behaviour& b) {
    if (b.destroyed_) return;
    disable(b);
    // From here on enable() refuses this behaviour, so OnDestroy can't bring it back.
    b.destroyed_ = true;
    Engine::current().scheduler().stopAll(b);
    Engine::current().scheduler().cancelInvokes(b);
    if (b.awoken_) b.OnDestroy();
}

}  // namespace engine

/*
 * Passes a component's questions on to its owning object, turns changes of the enabled flag into
 * life cycle calls, and hands coroutines and delayed calls to the current engine's scheduler
 * together with the behaviour they belong to.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/life_cycle.h"
#include "platform/core/scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::tag() const {
    return owner_->tag();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

Behaviour::~Behaviour() = default;

void Behaviour::onEnabledChanged() {
    if (!owner_ || !owner_->scene().live() || !owner_->activeInHierarchy()) return;
    if (enabled()) {
        if (!awoken_) {
            // Set before the call, so switching the flag from inside Awake cannot run Awake a
            // second time.
            awoken_ = true;
            Awake();
        }
        LifeCycle::enable(*this);
    } else {
        LifeCycle::disable(*this);
    }
}

void Behaviour::StartCoroutine(Task task) {
    // A Task runs as soon as it is created, so one that reached its end without waiting leaves
    // nothing to schedule.
    if (task.done()) return;
    Engine::current().scheduler().start(*this, std::move(task));
}

void Behaviour::StopAllCoroutines() {
    Engine::current().scheduler().stopAll(*this);
}

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    Engine::current().scheduler().invoke(*this, std::move(fn), delay);
}

void Behaviour::CancelInvoke() {
    Engine::current().scheduler().cancelInvokes(*this);
}

}  // namespace engine

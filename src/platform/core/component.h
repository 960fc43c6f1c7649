#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class Collider2D;
class TypeInfo;

// Anything attached to a scene object. Widgets, trigger areas and behaviours
// all share the enabled flag; what "enabled" means is up to each kind.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered class of this component (for data binding and dumps).
    virtual const TypeInfo* typeInfo() const { return nullptr; }

    // The two kinds the engine looks for on every object each frame; cheaper
    // than dynamic_cast, which compares type names.
    virtual Behaviour* asBehaviour() { return nullptr; }
    virtual Collider2D* asCollider() { return nullptr; }

    // Called after the component was deep-copied: `source` is the original.
    // References inside the copied subtree are remapped by the copier.
    virtual void afterClone(const Component& /*source*/) {}

  protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    // Hooks for enable-state changes while the object is active.
    virtual void onEnabledChanged() {}

    GameObject* owner_ = nullptr;

  private:
    friend class GameObject;
    bool enabled_ = true;
};

// A component with a life cycle: Awake, OnEnable, Start, Update, FixedUpdate,
// OnDisable, OnDestroy; timed sequences and delayed calls belong to it.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    // A copied behaviour starts its own life cycle from the beginning.
    Behaviour(const Behaviour& other) : Component(other) {}
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    Behaviour* asBehaviour() final { return this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Only the base Update marks a behaviour as one that waits for nothing.
    virtual void Update() { updatesNothing_ = true; }
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Timed sequences: they run until done, or until this behaviour is
    // destroyed or its object deactivated.
    void StartCoroutine(Task task);
    void StopAllCoroutines();
    // Calls `fn` after `delay` game seconds, with the same stop rules.
    void Invoke(std::function<void()> fn, float delay);
    void CancelInvoke();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Whether this behaviour's Update must run every frame for it to work
    // (it moves something, counts time). A window left alone sleeps only
    // while no live behaviour does. True for every Update of its own, until
    // its class says when it has nothing to do (one that only reacts to a
    // change made elsewhere, a simulation at rest).
    virtual bool updatesEveryFrame() const { return !updatesNothing_; }

  protected:
    void onEnabledChanged() override;

  private:
    friend class GameObject;
    friend class Engine;
    friend class LifeCycle;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;
    bool destroyed_ = false;
    bool updatesNothing_ = false;
};

}  // namespace engine

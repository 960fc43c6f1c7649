#pragma once

namespace engine {

class GameObject;
class Behaviour;

// The behaviour life cycle rules in one place: activation and deactivation
// cascades, enable/disable, and destruction.
class LifeCycle {
  public:
    // Awake/OnEnable for every behaviour now active below `root` (inclusive).
    static void activate(GameObject& root);
    // OnDisable for every behaviour that was enabled below `root`, and stops
    // their timed sequences and delayed calls.
    static void deactivate(GameObject& root);
    static void enable(Behaviour& b);
    static void disable(Behaviour& b);
    // OnDestroy for every awoken behaviour below `root`.
    static void destroy(GameObject& root);
    static void destroy(Behaviour& b);
};

}  // namespace engine

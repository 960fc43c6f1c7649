#pragma once

#include <memory>

#include "platform/physics/trigger_contacts.h"

namespace engine {

class Collider2D;
class GameObject;
class SceneManager;
class WorldShapes;

// The trigger areas of every live scene, tested for overlap once per fixed
// physics step. Each step maps every enabled area on an active object into
// world space once, sweeps their bounds along x to find candidate pairs,
// tests those with Box2D's convex distance, and hands the overlapping pairs
// to the contacts, which send enter, stay and exit.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step; the engine runs it after FixedUpdate.
    void step(SceneManager& scenes);

    // True while the two areas overlapped at the last step.
    bool touching(const Collider2D& a, const Collider2D& b) const {
        return contacts_.touching(a, b);
    }
    // Overlapping pairs at the last step.
    size_t contactCount() const { return contacts_.size(); }

  private:
    void gather(GameObject& object);

    std::unique_ptr<WorldShapes> shapes_;
    TriggerContacts contacts_;
};

}  // namespace engine

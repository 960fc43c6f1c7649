#pragma once
// (being written) Trigger areas and their overlap events.
namespace engine {
class SceneManager;
class PhysicsWorld {
public:
    void step(SceneManager& scenes);
};
}  // namespace engine

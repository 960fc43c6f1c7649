#pragma once
// (being written) Pointer input and the UI raycast.
namespace engine {
class SceneManager;
class EventSystem {
public:
    void processQueued(SceneManager& scenes);
};
}  // namespace engine

#pragma once
// (being written) The global tween manager.
namespace engine {
class TweenManager {
public:
    void update(double gameDelta, double realDelta);
    void killAll();
};
}  // namespace engine

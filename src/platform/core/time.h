/*
 * Accumulates frame time on two tracks, one scaled and one real. beginFrame advances both, and the
 * getters return what it last stored, so the times hold still until the next frame begins.
 */
#pragma once

namespace engine {

// Game time runs under the global time scale; real time does not.
class Clock {
  public:
    static constexpr double kFixedStep = 0.02;

    // The scale in force at this call applies to the whole delta: 0.02 s at scale 0.5 adds 0.01 to
    // time_ and 0.02 to unscaledTime_. A later setTimeScale shows up in the next frame's delta.
    void beginFrame(double realDelta) {
        unscaledDelta_ = realDelta;
        delta_ = realDelta * timeScale_;
        unscaledTime_ += unscaledDelta_;
        time_ += delta_;
        ++frameCount_;
    }

    double deltaTime() const { return delta_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    long frameCount() const { return frameCount_; }

  private:
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    long frameCount_ = 0;
};

// The game's view of the engine clock.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float s);
    static long frameCount();
    static constexpr float fixedDeltaTime = static_cast<float>(Clock::kFixedStep);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's single seedable random source, so that a headless run with a
// given seed replays exactly.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : rng_(seed) {}
    void seed(uint64_t s) { rng_.seed(s); }
    // Integer in [min, max), like a designer expects from Range(0, 5).
    int range(int min, int max);
    // Float in [min, max].
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }
    std::mt19937_64& generator() { return rng_; }

  private:
    std::mt19937_64 rng_;
};

}  // namespace engine

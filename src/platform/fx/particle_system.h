#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/float_range.h"
#include "platform/ui/drawable.h"

namespace engine {

// One live particle, in the local space of the effect's object (canvas
// pixels when the effect sits in a canvas).
struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float size = 0.0f;       // side of the square the sprite is drawn into, now
    float startSize = 0.0f;  // before size over life
    float rotation = 0.0f;   // degrees, counter-clockwise
    float rotationSpeed = 0.0f;
    glm::vec4 color{1.0f};  // alpha already faded
    glm::vec4 startColor{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;

    static void reflect(Reflector<ParticleBurst>& r);
};

// Multipliers at birth and at death, interpolated linearly over a particle's life.
struct OverLife {
    float start = 1.0f;
    float end = 1.0f;

    float at(float t) const { return start + (end - start) * t; }
    static void reflect(Reflector<OverLife>& r);
};

// A small CPU emitter: sparkles, bubbles and puffs around the tools. It emits
// by rate and bursts over a cycle of `duration` seconds (repeated when
// looping) and simulates in game time, so a paused game freezes it.
class ParticleSystem : public Behaviour, public IDrawable {
  public:
    // Looks.
    Sprite sprite;
    glm::vec4 startColor{1.0f};
    FloatRange startSize{20.0f, 20.0f};
    OverLife sizeOverLife;
    bool fadeOut = true;
    FloatRange rotationSpeed{0.0f, 0.0f};  // degrees per second
    // Emission.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    // Motion.
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{100.0f, 100.0f};
    glm::vec2 direction{0.0f, 1.0f};
    float spreadAngle = 30.0f;  // full width of the cone around `direction`, degrees
    float shapeRadius = 0.0f;   // particles are born anywhere inside this circle
    float gravity = 0.0f;       // canvas pixels per second squared, towards the screen's bottom

    // Starts a cycle from its beginning; does nothing while already emitting.
    void play();
    // Stops emitting; particles already out live their lives.
    void stop();
    // Removes every live particle.
    void clear();
    // Emitting, or a finished cycle that still has particles out.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // The colour of particles born from now on (the player's chosen colour).
    void setStartColor(glm::vec4 color) { startColor = color; }

    // What the renderer draws.
    const std::vector<Particle>& particles() const { return particles_; }
    // Draws every live particle as its sprite, turned and faded.
    void draw(Painter& painter, const DrawEntry& entry) const override;

    // Advances the simulation by `dt` game seconds (Update does this each frame).
    void simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool updatesEveryFrame() const override { return playing_ || emitting_ || !particles_.empty(); }
    // A copy starts with no particles, like a freshly placed effect.
    void afterClone(const Component& source) override;

    static void reflect(Reflector<ParticleSystem>& r);

  private:
    void ageParticles(float dt);
    void emitOverCycle(float dt);
    void emitBetween(float from, float to);
    void emit(int count);
    Particle spawn() const;
    glm::vec2 localDown() const;
    float cycleLength() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace engine

/*
 * Simulates and draws a pool of square particles. A simulate step first moves the live ones and
 * drops the expired, then walks the emission cycle, turning bursts and the steady rate into whole
 * births limited by maxParticles. `emitting_` means the cycle clock runs, while `playing_`
 * outlasts a non-looping cycle until its last particle has gone. Positions stay in the object's
 * local space, and draw takes them to the screen through the object's current pose.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/data/reflection.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"

namespace engine {

void ParticleBurst::reflect(Reflector<ParticleBurst>& r) {
    r.field("time", &ParticleBurst::time);
    r.field("count", &ParticleBurst::count);
}

void OverLife::reflect(Reflector<OverLife>& r) {
    r.field("start", &OverLife::start);
    r.field("end", &OverLife::end);
}

namespace {
// A cycle shorter than this would make a looping effect spin in place.
constexpr float kShortestCycle = 0.01f;
}  // namespace

void ParticleSystem::reflect(Reflector<ParticleSystem>& r) {
    r.field("sprite", &ParticleSystem::sprite);
    r.field("startColor", &ParticleSystem::startColor);
    r.field("startSize", &ParticleSystem::startSize);
    r.field("sizeOverLife", &ParticleSystem::sizeOverLife);
    r.field("fadeOut", &ParticleSystem::fadeOut);
    r.field("rotationSpeed", &ParticleSystem::rotationSpeed);
    r.field("duration", &ParticleSystem::duration);
    r.field("looping", &ParticleSystem::looping);
    r.field("playOnAwake", &ParticleSystem::playOnAwake);
    r.field("rateOverTime", &ParticleSystem::rateOverTime);
    r.field("bursts", &ParticleSystem::bursts);
    r.field("maxParticles", &ParticleSystem::maxParticles);
    r.field("startLifetime", &ParticleSystem::startLifetime);
    r.field("startSpeed", &ParticleSystem::startSpeed);
    r.field("direction", &ParticleSystem::direction);
    r.field("spreadAngle", &ParticleSystem::spreadAngle);
    r.field("shapeRadius", &ParticleSystem::shapeRadius);
    r.field("gravity", &ParticleSystem::gravity);
    r.operation("Play", &ParticleSystem::play);
    r.operation("Stop", &ParticleSystem::stop);
    r.operation("Clear", &ParticleSystem::clear);
}
ATELIER_REGISTER(ParticleSystem)

void ParticleSystem::play() {
    // A cycle that has finished emitting may be restarted while its particles are still out; they
    // stay and count towards maxParticles.
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::stop() {
    // Particles left behind still age, because updatesEveryFrame also looks at the particle list.
    playing_ = emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

// An effect switched off vanishes with its particles, and one switched back
// on starts over, as when the object holding it reappears.
void ParticleSystem::OnEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::OnDisable() {
    stop();
    clear();
}

void ParticleSystem::Update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::afterClone(const Component&) {
    stop();
    clear();
}

void ParticleSystem::simulate(float dt) {
    // Written as a negated test so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    // Ageing comes before emission, so particles born in this step are first drawn at their birth
    // position and size.
    ageParticles(dt);
    if (emitting_) emitOverCycle(dt);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::ageParticles(float dt) {
    const glm::vec2 pull = localDown() * (gravity * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity 100 and dt 0.1 give speed 10 and a move of 1.
        p.velocity += pull;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        // Age can pass the lifetime within a step, so the fraction is held at 1; a lifetime of
        // zero counts as fully aged instead of dividing by zero.
        const float t = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        p.size = p.startSize * sizeOverLife.at(t);
        p.color = p.startColor;
        if (fadeOut) p.color.a *= 1.0f - t;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Walks the cycle clock forward, wrapping as often as a long frame needs.
void ParticleSystem::emitOverCycle(float dt) {
    const float length = cycleLength();
    float remaining = dt;
    // With length 1, clock 0.9 and dt 0.3, this emits over 0.9 to 1, wraps, then emits over 0 to
    // 0.2.
    while (emitting_ && remaining > 0.0f) {
        const float toEnd = length - cycleTime_;
        if (remaining < toEnd) {
            emitBetween(cycleTime_, cycleTime_ + remaining);
            cycleTime_ += remaining;
            return;
        }
        emitBetween(cycleTime_, length);
        remaining -= toEnd;
        cycleTime_ = 0.0f;
        // Ends the loop too, so whatever is left of the frame emits nothing.
        if (!looping) emitting_ = false;
    }
}

void ParticleSystem::emitBetween(float from, float to) {
    // Burst counts are clamped to this limit and summed in 64 bits, so large designer values
    // cannot overflow the total.
    const int64_t room = std::max(maxParticles, 0);
    int64_t count = 0;
    // The start is included and the end is not, so a burst on the border of two steps fires once.
    // One timed at the cycle length or later is not reached.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) count += std::clamp<int64_t>(b.count, 0, room);
    const float rate = rateOverTime > 0.0f ? rateOverTime : 0.0f;
    // Carries fractions between steps: at rate 10 and 0.016 s steps, 0.16 is added each time, the
    // seventh reaches 1.12, one particle is born and 0.12 stays. The cap keeps a huge rate within
    // what the integer conversion below can hold.
    rateCarry_ = std::min(rateCarry_ + rate * (to - from), static_cast<float>(room) + 1.0f);
    const float owed = std::floor(rateCarry_);
    rateCarry_ -= owed;
    emit(static_cast<int>(std::min<int64_t>(count + static_cast<int64_t>(owed), room)));
}

void ParticleSystem::emit(int count) {
    // Births beyond the limit are dropped, not postponed. If maxParticles was lowered below the
    // live count, room is negative and the loop does not run.
    const int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(spawn());
}

Particle ParticleSystem::spawn() const {
    Random& random = Engine::current().random();
    Particle p;
    // The spread is the full cone, so 30 degrees turns the heading by up to 15 either way.
    const float halfSpread = glm::radians(spreadAngle) * 0.5f;
    // Only the angle of `direction` matters; its length does not change the speed.
    const float heading =
        std::atan2(direction.y, direction.x) + random.range(-halfSpread, halfSpread);
    p.velocity = glm::vec2(std::cos(heading), std::sin(heading)) * startSpeed.pick(random);
    if (shapeRadius > 0.0f) {
        // The square root spreads births evenly over the disc, not bunched at its centre.
        const float distance = shapeRadius * std::sqrt(random.value());
        const float angle = random.range(0.0f, glm::two_pi<float>());
        p.position = glm::vec2(std::cos(angle), std::sin(angle)) * distance;
    }
    p.lifetime = startLifetime.pick(random);
    p.startSize = startSize.pick(random);
    p.size = p.startSize * sizeOverLife.at(0.0f);
    p.rotationSpeed = rotationSpeed.pick(random);
    p.startColor = p.color = startColor;
    return p;
}

// Gravity pulls towards the bottom of the screen even when the effect's
// object is turned.
glm::vec2 ParticleSystem::localDown() const {
    // Undoes the object's world rotation: for an object turned 90 degrees counter-clockwise,
    // screen down is (-1, 0) in local space.
    const glm::vec3 down = glm::inverse(transform().rotation()) * glm::vec3(0.0f, -1.0f, 0.0f);
    return glm::vec2(down);
}

float ParticleSystem::cycleLength() const {
    return std::max(duration, kShortestCycle);
}

void ParticleSystem::draw(Painter& painter, const DrawEntry& entry) const {
    if (particles_.empty()) return;
    // Particles live in the effect's local space: take each square's corners
    // through the object's pose, so a scaled or turned effect draws as it moves.
    const glm::mat4 toWorld = transform().localToWorld();
    for (const Particle& p : particles_) {
        const float r = glm::radians(p.rotation);
        // Half the side along the sprite's turned x axis; `ay` is the same vector turned a
        // quarter. Size 20 without rotation gives (10, 0) and (0, 10), so the corners run
        // counter-clockwise from the lower left.
        const glm::vec2 ax = glm::vec2(std::cos(r), std::sin(r)) * (p.size * 0.5f);
        const glm::vec2 ay(-ax.y, ax.x);
        ScreenQuad quad;
        const glm::vec2 local[4] = {p.position - ax - ay, p.position + ax - ay,
                                    p.position + ax + ay, p.position - ax + ay};
        for (int i = 0; i < 4; ++i)
            quad.corners[i] =
                Screen::worldToScreen(glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f)));
        glm::vec4 colour = p.color * entry.tint;
        colour.a *= entry.alpha;
        painter.drawSprite(sprite, quad, colour);
    }
}

}  // namespace engine

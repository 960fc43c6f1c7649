/*
 * Runs a ParticleSystem through engine frames and checks emission, ageing, motion, copying and
 * scene loading by reading its live particles back. The tests write settings straight into the
 * component's fields before running frames, because emission happens while a frame runs. A burst
 * at time 0 shows up in the first frame with age zero, and later frames age and move it, so tests
 * run one frame to emit and more to observe. Frames of 1/8 s make ages exact; tests that step by
 * 1/60 s allow a tolerance or compare two identical runs. The seed test builds its own engines
 * instead of using the fixture's, since the seed is an engine option.
 */
#include "platform/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "fx_fixture.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

namespace {

// The members depend on their order: the base's engine exists first, then the object in its scene,
// then the component on that object. The system is added with default settings and no frame has
// run yet, so a test can still set up its first emission.
struct ParticleSystemTest : fxtest::FxFixture {
    GameObject& holder = object("Sparkles");
    ParticleSystem& fx = holder.addComponent<ParticleSystem>();

    // A one-shot puff of `count` particles that live one second.
    void burstOnly(int count) {
        // With looping off and no steady rate, the burst at time 0 is the sole source of
        // particles, so a test can expect exact counts.
        fx.looping = false;
        fx.rateOverTime = 0;
        fx.bursts = {{0.0f, count}};
        fx.startLifetime = {1, 1};
    }
};

TEST_F(ParticleSystemTest, BurstAppearsOnPlayAgesFadesAndIsGoneAfterItsLifetime) {
    burstOnly(12);
    fx.sizeOverLife = {1.0f, 0.0f};
    fx.startSize = {40, 40};
    // Emits the burst at age 0, which is why alpha is still exactly 1 below.
    frames(1);
    ASSERT_EQ(fx.particles().size(), 12u);
    EXPECT_FLOAT_EQ(fx.particles()[0].color.a, 1.0f);
    // Four frames of 0.125 s give age 0.5 of a 1 s life, so alpha is 0.5 and size is 40 x 0.5 =
    // 20.
    frames(4);  // half their life
    for (const Particle& p : fx.particles()) {
        EXPECT_FLOAT_EQ(p.age, 0.5f);
        EXPECT_FLOAT_EQ(p.color.a, 0.5f);
        EXPECT_FLOAT_EQ(p.size, 20.0f);
    }
    EXPECT_TRUE(fx.isPlaying());
    // Brings the age to exactly 1.0, which already counts as dead: a particle goes when its age
    // reaches its lifetime, not a frame later.
    frames(4);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isPlaying());
    frames(8);
    EXPECT_TRUE(fx.particles().empty()) << "a one-shot effect does not fire again";
}

TEST_F(ParticleSystemTest, RateOverOneSecondGivesAboutRateParticles) {
    fx.rateOverTime = 24;
    fx.startLifetime = {5, 5};
    // Sixty steps of 1/60 s do not add up exactly to one second, so the count may be off by one.
    // The 5 s lifetime keeps deaths out of the count.
    frames(60, 1.0 / 60);
    EXPECT_NEAR(static_cast<double>(fx.particles().size()), 24.0, 1.0);
}

TEST_F(ParticleSystemTest, LoopingCycleFiresItsBurstsEachTime) {
    fx.duration = 0.5f;
    fx.rateOverTime = 0;
    fx.bursts = {{0.0f, 5}, {0.25f, 1}};
    fx.startLifetime = {10, 10};
    frames(4);  // one whole cycle
    // 5 + 1 from the first cycle; the burst that opens the second cycle must not have fired yet.
    EXPECT_EQ(fx.particles().size(), 6u);
    frames(1);
    // The second cycle opens with its burst of 5, giving 6 + 5 = 11.
    EXPECT_EQ(fx.particles().size(), 11u);
    // Bursts must not be lost or merged when a frame is longer than the cycle: 1.0 s over a 0.5 s
    // cycle fires 2 x 6 = 12 more, so 11 becomes 23. The 10 s lifetime means nothing dies
    // meanwhile.
    frames(1, 1.0);  // one long frame spans two cycles
    EXPECT_EQ(fx.particles().size(), 23u);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
    fx.rateOverTime = 16;
    fx.startLifetime = {1, 1};
    frames(4);
    const size_t live = fx.particles().size();
    ASSERT_GT(live, 0u);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    // The oldest particle is still well short of its 1 s life here, so an unchanged count shows
    // both that nothing new was emitted and that nothing was cut off early.
    frames(1);
    EXPECT_EQ(fx.particles().size(), live);
    frames(8);
    EXPECT_TRUE(fx.particles().empty());
    fx.play();
    frames(4);
    EXPECT_GT(fx.particles().size(), 0u);
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesAndDisablingTheObjectClearsToo) {
    burstOnly(5);
    frames(1);
    fx.clear();
    EXPECT_TRUE(fx.particles().empty());
    fx.playOnAwake = true;
    // Stop followed by play starts the one-shot again from time 0, so its burst fires a second
    // time and five new particles appear.
    fx.stop();
    fx.play();
    frames(1);
    ASSERT_EQ(fx.particles().size(), 5u);
    // The particles must go at once, as no frame runs before the check.
    holder.setActive(false);
    EXPECT_TRUE(fx.particles().empty());
    holder.setActive(true);
    frames(1);
    EXPECT_EQ(fx.particles().size(), 5u) << "play on awake replays when the object comes back";
}

TEST_F(ParticleSystemTest, StartColourAppliesToNewParticlesOnly) {
    const glm::vec4 pink{1.0f, 0.4f, 0.7f, 1.0f};
    fx.rateOverTime = 8;
    fx.startLifetime = {5, 5};
    // Fading would lower alpha with age and break the exact colour comparison below.
    fx.fadeOut = false;
    frames(2);
    const size_t before = fx.particles().size();
    ASSERT_GT(before, 0u);
    fx.setStartColor(pink);
    frames(2);
    ASSERT_GT(fx.particles().size(), before);
    // Relies on particles staying in order of birth: with 5 s lives none has died, so indices
    // below `before` are the white ones emitted before the colour change.
    for (size_t i = 0; i < fx.particles().size(); ++i)
        EXPECT_EQ(fx.particles()[i].color, i < before ? glm::vec4(1.0f) : pink) << i;
}

// Velocity and position are in the object's own space, so the expected direction turns against the
// object: screen down (0, -1) seen from an object turned by 90 degrees is (-1, 0).
TEST_F(ParticleSystemTest, GravityPullsTowardsTheScreenBottomWhateverTheObjectsTurn) {
    const struct {
        float turnDegrees;
        glm::vec2 down;
    } cases[] = {{0, {0, -1}}, {90, {-1, 0}}, {180, {0, 1}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.turnDegrees);
        GameObject& o = object("Drops");
        o.transform().setLocalEulerAngles({0, 0, c.turnDegrees});
        auto& drops = o.addComponent<ParticleSystem>();
        drops.rateOverTime = 0;
        drops.bursts = {{0.0f, 1}};
        drops.startSpeed = {0, 0};
        drops.startLifetime = {5, 5};
        drops.gravity = 400;
        // Emits the drop at rest; the four frames after it do the falling. Gravity 400 over 0.5 s
        // gives speed 200.
        frames(1);
        frames(4);  // half a second of falling
        ASSERT_EQ(drops.particles().size(), 1u);
        const Particle& p = drops.particles()[0];
        EXPECT_NEAR(p.velocity.x, c.down.x * 200, 1e-2);
        EXPECT_NEAR(p.velocity.y, c.down.y * 200, 1e-2);
        // Constant acceleration from rest covers 400 x 0.5 x 0.5 / 2 = 50 units. Stepping that
        // updates velocity before position covers (50 + 100 + 150 + 200) x 0.125 = 62.5, which is
        // above the bound.
        EXPECT_GT(glm::dot(p.position, c.down), 50.0f) << "moved along down";
    }
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheConeFromInsideTheShape) {
    fx.rateOverTime = 0;
    fx.bursts = {{0.0f, 200}};
    fx.direction = {1, 0};
    // The angle is the full width of the cone, so headings reach 30 degrees to either side of the
    // direction. Pointing along +x centres them on zero, away from the jump of atan2 at 180
    // degrees.
    fx.spreadAngle = 60;
    fx.shapeRadius = 30;
    fx.startSpeed = {100, 200};
    fx.startSize = {10, 20};
    fx.startLifetime = {1, 2};
    fx.maxParticles = 150;
    // One frame only, so the particles still sit where they were born. Another would move them at
    // least 100 x 0.125 = 12.5 units and could carry them out of the radius.
    frames(1);
    ASSERT_EQ(fx.particles().size(), 150u) << "max particles caps a burst";
    for (const Particle& p : fx.particles()) {
        const float speed = glm::length(p.velocity);
        const float heading = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
        EXPECT_GE(speed, 100.0f);
        EXPECT_LE(speed, 200.0f);
        EXPECT_LE(std::abs(heading), 30.0f + 1e-3f);
        EXPECT_LE(glm::length(p.position), 30.0f + 1e-3f);
        EXPECT_GE(p.startSize, 10.0f);
        EXPECT_LE(p.startSize, 20.0f);
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 2.0f);
    }
}

// Runs a fresh engine with `seed` and returns the sparkles after half a second.
std::vector<Particle> sparklesWithSeed(uint64_t seed) {
    engine::Engine e(fxtest::FxFixture::quiet(seed));
    auto& fx = GameObject::create(e.scenes().activeScene(), "Fx").addComponent<ParticleSystem>();
    fx.rateOverTime = 30;
    fx.spreadAngle = 360;
    fx.shapeRadius = 10;
    fx.startSpeed = {50, 150};
    fx.rotationSpeed = {-90, 90};
    for (int i = 0; i < 30; ++i) e.frame(1.0 / 60);
    // Returned by value, since the component dies with the local engine.
    return fx.particles();
}

TEST(ParticleSystemSeed, SameSeedGivesTheSameParticles) {
    const auto a = sparklesWithSeed(7), b = sparklesWithSeed(7), c = sparklesWithSeed(8);
    ASSERT_FALSE(a.empty());
    // Also protects the std::equal below, which takes no end for its second range.
    ASSERT_EQ(a.size(), b.size());
    auto same = [](const Particle& x, const Particle& y) {
        return x.position == y.position && x.velocity == y.velocity &&
               x.rotationSpeed == y.rotationSpeed && x.lifetime == y.lifetime;
    };
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), same));
    // Different seeds may give different counts, so the size test comes first; it keeps std::equal
    // from reading past the end of c.
    EXPECT_FALSE(a.size() == c.size() && std::equal(a.begin(), a.end(), c.begin(), same));
}

TEST_F(ParticleSystemTest, CopyStartsWithoutTheOriginalsParticles) {
    burstOnly(3);
    // Looping over a 10 s cycle keeps both systems running without a second burst in the two
    // frames used here, so 3 stays the right count for both.
    fx.looping = true;
    fx.duration = 10;
    frames(1);
    GameObject& copy = GameObject::instantiate(holder);
    auto* copied = copy.getComponent<ParticleSystem>();
    EXPECT_TRUE(copied->particles().empty());
    frames(1);
    EXPECT_EQ(copied->particles().size(), 3u);
    EXPECT_EQ(fx.particles().size(), 3u);
}

// Covers the accepted spellings of a range (a bare number, a pair in either order, an object with
// min and max) and a colour of three numbers, which gets alpha 1. A bad field is reported by
// object and field name, and the rest of that object still loads.
TEST_F(ParticleSystemTest, SettingsAreWrittenInSceneData) {
    const auto data = nlohmann::json::parse(R"({"objects": [
        {"name": "Glitter", "components": [{"type": "ParticleSystem", "looping": false,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 4}], "startLifetime": [2, 1],
         "startSpeed": 0, "startSize": {"min": 8, "max": 8}, "startColor": [1, 0, 0]}]},
        {"name": "Bad", "components": [{"type": "ParticleSystem", "startSpeed": "fast",
         "playOnAwake": false}]}]})");
    engine.scenes().openBuilt("Fixture", [&](engine::Scene& s) {
        const auto result = engine::SceneLoader::loadJson(s, data, "fixture.json");
        // A failed ASSERT inside this lambda leaves just the lambda, so the checks after openBuilt
        // would still run.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("object 'Bad', field 'ParticleSystem.startSpeed'"),
                  std::string::npos)
            << result.errors[0];
    });
    // After a single frame the particles have age 0, so colour and size can be compared with the
    // start values exactly.
    frames(1);
    auto* glitter = scene().find("Glitter")->getComponent<ParticleSystem>();
    ASSERT_EQ(glitter->particles().size(), 4u);
    for (const Particle& p : glitter->particles()) {
        EXPECT_EQ(p.color, glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(p.size, 8.0f);
        EXPECT_GE(p.lifetime, 1.0f);  // the bounds were written high-to-low
        EXPECT_LE(p.lifetime, 2.0f);
    }
    auto* bad = scene().find("Bad")->getComponent<ParticleSystem>();
    EXPECT_FALSE(bad->isPlaying());
    EXPECT_TRUE(bad->particles().empty());
}

}  // namespace

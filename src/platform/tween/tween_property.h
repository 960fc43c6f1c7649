#pragma once

#include <glm/glm.hpp>

#include "platform/tween/tween_record.h"

namespace engine {

class Random;

// How each tween kind reads and writes the property it animates. The caller
// has checked that the tween's target is alive.
namespace tween_property {

// The property's current value in the tween's own terms (position xyz,
// quaternion xyzw, Euler degrees, colour rgba, a single value in x).
glm::vec4 read(const TweenRecord& t);

// `offset` applied to `base` the way the kind adds values (rotations compose).
glm::vec4 combine(const TweenRecord& t, glm::vec4 base, glm::vec4 offset);

// Readies a tween as it starts running from `start`: turns a relative end
// into an absolute one, picks the short way round for Euler turns, and draws
// the shake path.
void begin(TweenRecord& t, glm::vec4 start, Random& random);

// Writes the value at eased progress `e` (0 = start, 1 = end).
void apply(TweenRecord& t, float e);

// Offsets a shake passes through, from the first jolt to rest at zero.
std::vector<glm::vec3> shakePath(Random& random, double duration, glm::vec3 strength, int vibrato,
                                 float randomness, bool fadeOut);

}  // namespace tween_property
}  // namespace engine

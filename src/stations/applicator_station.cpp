/*
 * Hands an accepted object entering the trigger to the member's dip, and restarts the parent's
 * "Out" tween when a parent exists.
 */
#include "stations/applicator_station.h"

#include "platform/physics/collider_2d.h"
#include "stations/station_kit.h"

namespace game {

void ApplicatorStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other.gameObject())) dip(other.gameObject());
}

void ApplicatorStation::tinLeaves() {
    if (engine::Transform* tin = transform().parent()) kit::restart(&tin->gameObject(), "Out");
}

}  // namespace game

#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// A filled tin the player dips an applicator into. The applicator is taken
// from the hand, brought into the tin, loaded and lifted out, then given
// back with its hint pointing at the next target, which this opens.
// Members differ in their motions and in the target they open.
class ApplicatorStation : public engine::Behaviour {
  public:
    static constexpr const char* kApplicatorTag = "Collision_ob";

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    virtual bool accepts(const engine::GameObject& other) const {
        return other.tag() == kApplicatorTag;
    }
    virtual void dip(engine::GameObject& applicator) = 0;

    // The designer tween "Out" of the tin this station sits in.
    void tinLeaves();
};

}  // namespace game

#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"

namespace game {

// A tin that receives the finished mixture. The bowl dropped on it flies
// above the tin, tilts and pours (its layer drains while the tin's grows
// under a coloured stream), stands up again, leaves sideways and is hidden;
// then the phase goes on. Members differ in the tag they take, the stream's
// colour, the hint they hide and how they close.
class TinStation : public engine::Behaviour {
  public:
    engine::TransformRef T_bowl_pos;
    engine::Ref<engine::Image> img_Mixture;
    engine::Ref<engine::GameObject> Ob_Mixture;
    engine::Ref<engine::ParticleSystem> P_Mixture;
    engine::Ref<engine::GameObject> Bowl_Indica;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    virtual const char* acceptedTag() const = 0;
    // What the member does before the bowl flies (its hint, the stream's
    // colour); false when it cannot play (it has written why).
    virtual bool beforePour() = 0;
    virtual int pourSound() const { return 1; }
    virtual float leaveX() const { return 3000.0f; }
    // The bowl has left the screen.
    virtual void close(engine::GameObject& bowl) = 0;

    template <class C>
    static void reflectTin(engine::Reflector<C>& r) {
        r.field("T_bowl_pos", &TinStation::T_bowl_pos).required();
        r.field("img_Mixture", &TinStation::img_Mixture).required();
        r.field("Ob_Mixture", &TinStation::Ob_Mixture).required();
        r.field("P_Mixture", &TinStation::P_Mixture).required();
        r.field("Bowl_Indica", &TinStation::Bowl_Indica);
    }
};

}  // namespace game

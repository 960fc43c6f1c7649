#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"

namespace game {

class LipstickMakingManager;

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
    // Step 2 and 4 of the pour: what the member does before the bowl flies.
    virtual void beforePour() = 0;
    virtual int pourSound() const { return 1; }
    virtual float leaveX() const { return 3000.0f; }
    // The bowl has left the screen.
    virtual void close(engine::GameObject& bowl) = 0;

    template <class C>
    static void reflectTin(engine::Reflector<C>& r) {
        r.field("T_bowl_pos", &TinStation::T_bowl_pos);
        r.field("img_Mixture", &TinStation::img_Mixture);
        r.field("Ob_Mixture", &TinStation::Ob_Mixture);
        r.field("P_Mixture", &TinStation::P_Mixture);
        r.field("Bowl_Indica", &TinStation::Bowl_Indica);
    }

  private:
    void pour(engine::Ref<engine::GameObject> bowl);
};

// The lipstick level's tin: the mixture poured, the next button shows.
class LMMPh1Tin : public TinStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;

    static void reflect(engine::Reflector<LMMPh1Tin>& r);

  protected:
    const char* acceptedTag() const override { return "Collision_ob_5"; }
    void beforePour() override;
    void close(engine::GameObject& bowl) override;
};

}  // namespace game

#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/scratch/scratch_card.h"

namespace game {

class LipstickMakingManager;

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
    virtual void dip(engine::Ref<engine::GameObject> applicator) = 0;

    // The designer tween "Out" of the tin this station sits in.
    void tinLeaves();
};

// The lipstick level's tin in phase 2: the cotton bud hops in, comes out
// coloured, and the lips open for rubbing.
class LMMPh2Tin : public ApplicatorStation {
  public:
    static constexpr float kJumpHeight = 1.5f;

    engine::Ref<LipstickMakingManager> LMM;
    engine::TransformRef T_bud;
    engine::TransformRef T_budInscene;
    engine::Ref<engine::ScratchCard> Card;
    engine::Ref<engine::GameObject> OB_Lips;
    engine::Ref<engine::GameObject> TinIndica;

    static void reflect(engine::Reflector<LMMPh2Tin>& r);

  protected:
    void dip(engine::Ref<engine::GameObject> bud) override;

  private:
    void handBack(engine::GameObject& bud);
};

}  // namespace game

#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/scratch_card.h"
#include "stations/applicator_station.h"

namespace game {

class LipstickMakingManager;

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
    void dip(engine::GameObject& bud) override;

  private:
    void handBack(engine::GameObject& bud);
};

}  // namespace game

#pragma once

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/scratch/scratch_card.h"
#include "stations/applicator_station.h"

namespace game {

class FaceMask1Manager;

// Face mask one's tin in phase 4: the brush dips into the mask, comes back
// to the player's hand and the face opens for painting.
class FMM1Ph4Tin : public ApplicatorStation {
  public:
    static constexpr float kFaceHintDelay = 1.0f;

    engine::Ref<FaceMask1Manager> FMM1;
    engine::Ref<engine::GameObject> Face_layer_ob;
    engine::Ref<engine::ScratchCard> Card;
    engine::Ref<engine::GameObject> Face_Indica;
    engine::TransformRef T1;
    engine::TransformRef T2;
    engine::TransformRef T3;

    static void reflect(engine::Reflector<FMM1Ph4Tin>& r);

  protected:
    void dip(engine::GameObject& brush) override;

  private:
    void handBack(engine::GameObject& brush);
    engine::Task ShowFaceHint();
};

}  // namespace game

#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/scratch_card.h"

namespace engine {

// The designer's handle on one scratch card: its mode, fill state and
// whether the card takes presses itself.
//
// With input on, the card's picture is a pointer target: a bare finger
// pressing on it is caught by the card. With input off, presses pass through
// to what lies beneath, and the card is rubbed only by pointers held over it
// (a tool the player carries across it). Either way the card rubs only while
// it is enabled.
class ScratchCardManager : public Behaviour {
  public:
    Ref<ScratchCard> Card;
    bool InputEnabled = true;

    void SetMode(ScratchMode mode);
    void SetInputEnabled(bool on);
    void FillInstantly();
    void ClearInstantly();

    void Awake() override { SetInputEnabled(InputEnabled); }

    static void reflect(Reflector<ScratchCardManager>& r);

  private:
    ScratchCard* card();
};

}  // namespace engine

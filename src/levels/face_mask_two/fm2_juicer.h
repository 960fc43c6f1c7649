#pragma once

#include "platform/data/reflection.h"
#include "stations/juicer_machine.h"

namespace game {

class FaceMask2Manager;

// The face mask two juicer's intake: the level's fruit hint, the chosen
// fruit's picture inside the machine and the run button `MB`.
class MachineCollision : public JuicerIntake {
  public:
    engine::Ref<FaceMask2Manager> F2M;

    static void reflect(engine::Reflector<MachineCollision>& r);

  protected:
    bool ready() const override;
    engine::GameObject* fruitHint() const override;
    engine::Image* fruitInMachine() const override;
    JuicerRunButton* runButton() const override;
};

// The face mask two juicer's run button: the level's mask in the machine,
// the chosen fruit inside and the phase's next button.
class Machinebtn : public JuicerRunButton {
  public:
    engine::Ref<FaceMask2Manager> F2M;

    static void reflect(engine::Reflector<Machinebtn>& r);

  protected:
    bool ready() const override;
    engine::Image* mask() const override;
    engine::Image* fruitInMachine() const override;
    engine::GameObject* nextButton() const override;
};

}  // namespace game

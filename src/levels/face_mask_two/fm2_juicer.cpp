/*
 * Links the shared juicer's intake and run button to the level script. Both keep only `F2M` and
 * fetch pictures, hints and buttons from it on each call, so they follow the current fruit choice.
 * The ready() checks go through requireSet, while the getters return null when `F2M` is unset.
 */
#include "levels/face_mask_two/fm2_juicer.h"

#include "levels/face_mask_two/face_mask2_manager.h"
#include "platform/data/required.h"
#include "platform/fx/particle_system.h"

namespace game {

bool MachineCollision::ready() const {
    return engine::requireSet(*this, F2M, "F2M");
}

engine::GameObject* MachineCollision::fruitHint() const {
    return F2M ? F2M->Ob_Fruits_Indica.get() : nullptr;
}

engine::Image* MachineCollision::fruitInMachine() const {
    return F2M ? F2M->fruitInMachine() : nullptr;
}

// The intake has no field of its own for the run button; it uses the level's `MB`.
JuicerRunButton* MachineCollision::runButton() const {
    return F2M ? F2M->MB.get() : nullptr;
}

void MachineCollision::reflect(engine::Reflector<MachineCollision>& r) {
    r.field("F2M", &MachineCollision::F2M).required();
    reflectIntake(r);
}

ATELIER_REGISTER(MachineCollision)

bool Machinebtn::ready() const {
    return engine::requireSet(*this, F2M, "F2M");
}

engine::Image* Machinebtn::mask() const {
    return F2M ? F2M->img_FaceMask.get() : nullptr;
}

// Asks the level the same question as the intake does, so both work on the same picture.
engine::Image* Machinebtn::fruitInMachine() const {
    return F2M ? F2M->fruitInMachine() : nullptr;
}

engine::GameObject* Machinebtn::nextButton() const {
    return F2M ? F2M->Ph1Nxtbtn.get() : nullptr;
}

void Machinebtn::reflect(engine::Reflector<Machinebtn>& r) {
    r.field("F2M", &Machinebtn::F2M).required();
    reflectRunButton(r);
}

ATELIER_REGISTER(Machinebtn)

}  // namespace game

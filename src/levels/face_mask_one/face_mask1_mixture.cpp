/*
 * Fits the shared mixing station to this level. The mixture pictures and the ingredient panel are
 * read from the level script through `FMM1`, while the spoon, the bowl and the tin are handled
 * here. The hand-over makes the bowl draggable and starts a coroutine that brings in the tin.
 */
#include "levels/face_mask_one/face_mask1_mixture.h"

#include "interaction/my_drag_script.h"
#include "levels/face_mask_one/face_mask1_manager.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

const std::vector<engine::Sprite>* FMM1Ph3Mixture::frames() const {
    if (!engine::requireSet(*this, FMM1, "FMM1")) return nullptr;
    return FMM1->chosenMixture();
}

// Unlike frames(), an unset `FMM1` gives null here without going through requireSet.
engine::GameObject* FMM1Ph3Mixture::ingredientPanel() const {
    return FMM1 ? FMM1->Ingredents.get() : nullptr;
}

void FMM1Ph3Mixture::putSpoonAway() {
    if (engine::GameObject* spoon = Spoon_Ob.get()) {
        kit::setToolHintImage(*spoon, false);
        if (auto* drag = spoon->getComponent<MyDragScript>()) drag->setEnabled(false);
    }
    kit::sound(4);
    kit::spark();
    kit::setActive(Spoon_Ob.get(), false);
}

void FMM1Ph3Mixture::handOver() {
    if (Bowl)
        if (auto* drag = Bowl->getComponent<MyDragScript>()) drag->setEnabled(true);
    StartCoroutine(TinyDelay());
}

engine::Task FMM1Ph3Mixture::TinyDelay() {
    co_await engine::WaitForSeconds(1.0);
    // Activated before the restart, so that "In" plays on a tin that is already showing.
    kit::setActive(Ob_Tin.get(), true);
    kit::restart(Ob_Tin.get(), "In");
}

void FMM1Ph3Mixture::reflect(engine::Reflector<FMM1Ph3Mixture>& r) {
    reflectMixing(r);
    r.field("FMM1", &FMM1Ph3Mixture::FMM1).required();
    r.field("Ob_Tin", &FMM1Ph3Mixture::Ob_Tin).required();
}

ATELIER_REGISTER(FMM1Ph3Mixture)

}  // namespace game

/*
 * Fills in the stirring step for this level. The pictures come from the entry for the chosen
 * fruit, and at the end the spoon is retired, the compact panel brought in and the bowl made
 * draggable.
 */
#include "levels/blush_on/mixture.h"

#include "interaction/my_drag_script.h"
#include "levels/blush_on/blush_on_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "stations/station_kit.h"

namespace game {

// Gives null when BM is unset or no entry is found for Fruit_index; otherwise the pointer refers
// to the entry's own list, not to a copy.
const std::vector<engine::Sprite>* Mixture::frames() const {
    if (!engine::requireSet(*this, BM, "BM")) return nullptr;
    const FruitJuice* juice = BM->forChoice(BM->FJ, BM->Fruit_index, "FJ");
    return juice ? &juice->Sp_Mixture : nullptr;
}

engine::GameObject* Mixture::ingredientPanel() const {
    return BM ? BM->Ingredents.get() : nullptr;
}

void Mixture::putSpoonAway() {
    if (Spoon_Ob) {
        kit::setToolHintImage(*Spoon_Ob, false);
        if (auto* drag = Spoon_Ob->getComponent<MyDragScript>()) drag->setEnabled(false);
    }
    kit::sound(4);
    kit::spark();
    kit::setActive(Spoon_Ob.get(), false);
}

void Mixture::handOver() {
    if (!engine::requireSet(*this, BM, "BM")) return;
    if (BM->SC_Tiny) {
        kit::setActive(&BM->SC_Tiny->gameObject(), true);
        kit::restart(&BM->SC_Tiny->gameObject(), "In");
    }
    // This does not depend on SC_Tiny: the bowl's dragging is enabled even when there is no panel
    // to open.
    if (Bowl)
        if (auto* drag = Bowl->getComponent<MyDragScript>()) drag->setEnabled(true);
}

void Mixture::reflect(engine::Reflector<Mixture>& r) {
    reflectMixing(r);
    r.field("BM", &Mixture::BM).required();
}

ATELIER_REGISTER(Mixture)

}  // namespace game

/*
 * Fills in the stirring step for this level. The pictures come from the entry for the chosen
 * colour index, and at the end the spoon and its hint are put away and the compact panel is
 * brought in.
 */
#include "levels/eye_shadow/eye_shadow_mixture.h"

#include "interaction/my_drag_script.h"
#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

// Gives null when ESM is unset or no entry is found for CarryonIndex, so callers must be ready for
// no pictures.
const std::vector<engine::Sprite>* ESMPh1Mixture::frames() const {
    if (!engine::requireSet(*this, ESM, "ESM")) return nullptr;
    const ESMBowlSp* bowl = ESM->forChoice(ESM->ESMMixture, ESM->CarryonIndex, "ESMMixture");
    return bowl ? &bowl->Sp_BowlMixture : nullptr;
}

engine::GameObject* ESMPh1Mixture::ingredientPanel() const {
    return ESM ? ESM->Ingredents.get() : nullptr;
}

void ESMPh1Mixture::putSpoonAway() {
    if (Spoon_Ob) {
        if (auto* drag = Spoon_Ob->getComponent<MyDragScript>()) {
            // The hint is reached through the spoon's drag script, so this has to sit inside the
            // test for that script.
            kit::setActive(drag->IndicatorImg.get(), false);
            kit::setImageEnabled(drag->IndicatorImg.get(), false);
            drag->setEnabled(false);
        }
    }
    kit::sound(4);
    kit::spark();
    kit::setActive(Spoon_Ob.get(), false);
}

void ESMPh1Mixture::handOver() {
    // The success effects come before the check, so they play even when there is no panel to open.
    kit::sound(4);
    kit::spark();
    if (!engine::requireSet(*this, ESM, "ESM") || !ESM->SC_Tiny) return;
    ESM->SC_Tiny->gameObject().setActive(true);
    kit::restart(&ESM->SC_Tiny->gameObject(), "In");
}

void ESMPh1Mixture::reflect(engine::Reflector<ESMPh1Mixture>& r) {
    reflectMixing(r);
    r.field("ESM", &ESMPh1Mixture::ESM).required();
}

ATELIER_REGISTER(ESMPh1Mixture)

}  // namespace game

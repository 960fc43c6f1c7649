/*
 * Supplies what mixing needs from this level: the frames for the chosen colour, the ingredient
 * panel and the spoon's removal. handOver brings in the tin and starts TinyDelay, which wakes the
 * lid button.
 */
#include "levels/lipstick/lipstick_mixture.h"

#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

const std::vector<engine::Sprite>* LMMPh1Mixture::frames() const {
    if (!engine::requireSet(*this, LMM, "LMM")) return nullptr;
    const BowlSp* bowl = LMM->forColour(LMM->Mixturebowl, "Mixturebowl");
    // Hands out an address, not a copy, so Mixturebowl must not be resized while the frames are in
    // use. Null means the colour has no entry.
    return bowl ? &bowl->Sp_BowlMixture : nullptr;
}

engine::GameObject* LMMPh1Mixture::ingredientPanel() const {
    return LMM ? LMM->Ingredents.get() : nullptr;
}

void LMMPh1Mixture::putSpoonAway() {
    kit::spark();
    kit::setActive(Spoon_Ob.get(), false);
    kit::setActive(Spoon_Indica.get(), false);
    kit::setImageEnabled(Spoon_Indica.get(), false);
}

void LMMPh1Mixture::handOver() {
    if (!engine::requireSet(*this, LMM, "LMM")) return;
    kit::setActive(LMM->Ob_Tin.get(), true);
    kit::restart(LMM->Ob_Tin.get(), "In");
    StartCoroutine(TinyDelay());
}

engine::Task LMMPh1Mixture::TinyDelay() {
    co_await engine::WaitForSeconds(1.0);
    // Tested again because a second has passed since handOver checked it.
    if (!LMM) co_return;
    if (LMM->btn_lid) LMM->btn_lid->setEnabled(true);
    kit::setActive(LMM->Lid_Btn_Indic.get(), true);
}

void LMMPh1Mixture::reflect(engine::Reflector<LMMPh1Mixture>& r) {
    reflectMixing(r);
    r.field("LMM", &LMMPh1Mixture::LMM).required();
    r.field("Spoon_Indica", &LMMPh1Mixture::Spoon_Indica).required();
}

ATELIER_REGISTER(LMMPh1Mixture)

}  // namespace game

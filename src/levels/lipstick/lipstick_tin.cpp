/*
 * Adds this level's part to the pour: beforePour hides the hint and tints the particles, and close
 * hides the bowl and shows the next button.
 */
#include "levels/lipstick/lipstick_tin.h"

#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

bool LMMPh1Tin::beforePour() {
    if (!engine::requireSet(*this, LMM, "LMM")) return false;
    kit::setActive(LMM->TinIndica.get(), false);
    // Without an entry for the colour the particles keep their start colour and the pour still
    // goes ahead.
    if (P_Mixture)
        if (const glm::vec4* c = LMM->forColour(LMM->C_Partilces, "C_Partilces"))
            P_Mixture->setStartColor(*c);
    return true;
}

void LMMPh1Tin::close(engine::GameObject& bowl) {
    bowl.setActive(false);
    if (LMM) kit::setActive(LMM->Ph1Nxt.get(), true);
}

void LMMPh1Tin::reflect(engine::Reflector<LMMPh1Tin>& r) {
    reflectTin(r);
    r.field("LMM", &LMMPh1Tin::LMM).required();
}

ATELIER_REGISTER(LMMPh1Tin)

}  // namespace game

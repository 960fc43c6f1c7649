/*
 * Connects the grater to the level: one hook plays the colour panel out, the other ticks the bar
 * and brings in the glycerin once the piece is used up.
 */
#include "levels/eye_shadow/eye_shadow_grater.h"

#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/designer_tween.h"
#include "stations/station_kit.h"

namespace game {

void graterCollision::sendPanelAway() {
    if (engine::requireSet(*this, ESM, "ESM") && ESM->SC_Carryon)
        engine::DesignerTween::Play(*ESM->SC_Carryon, "Out");
}

void graterCollision::usedUp() {
    if (!engine::requireSet(*this, ESM, "ESM")) return;
    ESM->tick(EysShadeMaking::kGrated);
    // The glycerin is made active before its "In" tween plays, so that it is visible while it
    // moves in.
    kit::setActive(ESM->Ob_Gylcerin.get(), true);
    if (ESM->Ob_Gylcerin) engine::DesignerTween::Play(*ESM->Ob_Gylcerin, "In");
}

void graterCollision::reflect(engine::Reflector<graterCollision>& r) {
    reflectGrater(r);
    r.field("ESM", &graterCollision::ESM).required();
}

ATELIER_REGISTER(graterCollision)

}  // namespace game

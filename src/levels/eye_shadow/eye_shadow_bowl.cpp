/*
 * Describes a bowl that takes glycerin, honey and glitter, as a table of rows for the base
 * station. The first two rows finish in bringNext, which shows the next ingredient and ticks the
 * bar; the glitter row finishes in toStirring, which slides the bowl away and then brings the
 * spoon. ESM owns the hints, the ingredient objects and the bar, so without it there are no rows.
 */
#include "levels/eye_shadow/eye_shadow_bowl.h"

#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/sequence.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Passes an unset object on as a null transform instead of dereferencing it.
engine::TransformRef transformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}
}  // namespace

// The bowl's row table: tag, routine, hint hidden at the start, pouring
// place, and the hand-over at the end.
std::vector<BowlStation::Row> ESMPh1Bowl::rows() {
    // The hints are read from ESM while the table is built, but the next ingredient is looked up
    // only when a callback runs, which is why the callbacks test ESM again.
    if (!engine::requireSet(*this, ESM, "ESM")) return {};
    return {
        {"Collision_ob_2",
         dropper({Glycerin_Pos, T_Glycerin_Pos, transformOf(img_Glycerin), false, 1.0f}),
         ESM->Ob_Gylcerin_Indica.get(), Glycerin_Pos.get(),
         [this] { bringNext(ESM ? ESM->Ob_HoneyPot.get() : nullptr, EysShadeMaking::kGlycerin); }},
        {"Collision_ob_3",
         honey({Pos_Honey_stick, transformOf(Honey_Layer), StickStart_Pos, StickStart_Pos_1}),
         ESM->Ob_HoneyPot_indica.get(), Pos_Honey_stick.get(),
         [this] { bringNext(ESM ? ESM->Ob_Glitter.get() : nullptr, EysShadeMaking::kHoney); }},
        {"Collision_ob_4", glitter({Pos_Glitter, img_Glitter_Layer, Glitter_Particles}),
         ESM->Ob_Glitter_indica.get(), Pos_Glitter.get(), [this] { toStirring(); }},
    };
}

// With the image off as well, a later setActive(true) on the object alone does not show the hint
// again.
void ESMPh1Bowl::hideHint(engine::GameObject& hint) {
    hint.setActive(false);
    kit::setImageEnabled(&hint, false);
}

// The caller names the entry of the ingredient just finished, not of the one coming in: the
// glycerin row passes Ob_HoneyPot together with kGlycerin.
void ESMPh1Bowl::bringNext(engine::GameObject* next, int barEntry) {
    kit::setActive(next, true);
    kit::restart(next, "In");
    if (ESM) ESM->tick(barEntry);
    kit::sound(4);
    kit::spark();
}

// The last ingredient is in: the bowl slides to its stirring place and the
// spoon comes when it has arrived.
void ESMPh1Bowl::toStirring() {
    // The glitter's entry is ticked at once, before the slide begins, while the success sound and
    // spark wait for the bowl to arrive.
    if (ESM) ESM->tick(EysShadeMaking::kGlitter);
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(gameObject(), Pos_bowl.get(), kToStirringSeconds))
        .AppendCallback([this] {
            // Showing the spoon inside the callback keeps it away during the 1 s slide, so
            // stirring can't begin over a moving bowl.
            kit::setActive(Ob_Spoon.get(), true);
            kit::setActive(Ob_Spoon_indica.get(), true);
            kit::sound(4);
            kit::spark();
        });
}

void ESMPh1Bowl::reflect(engine::Reflector<ESMPh1Bowl>& r) {
    r.field("ESM", &ESMPh1Bowl::ESM).required();
    r.field("Glycerin_Pos", &ESMPh1Bowl::Glycerin_Pos).required();
    r.field("T_Glycerin_Pos", &ESMPh1Bowl::T_Glycerin_Pos).required();
    r.field("img_Glycerin", &ESMPh1Bowl::img_Glycerin).required();
    r.field("Pos_Honey_stick", &ESMPh1Bowl::Pos_Honey_stick).required();
    r.field("StickStart_Pos", &ESMPh1Bowl::StickStart_Pos).required();
    r.field("StickStart_Pos_1", &ESMPh1Bowl::StickStart_Pos_1).required();
    r.field("Honey_Layer", &ESMPh1Bowl::Honey_Layer).required();
    r.field("Pos_Glitter", &ESMPh1Bowl::Pos_Glitter).required();
    r.field("img_Glitter_Layer", &ESMPh1Bowl::img_Glitter_Layer).required();
    r.field("Glitter_Particles", &ESMPh1Bowl::Glitter_Particles).required();
    r.field("Pos_bowl", &ESMPh1Bowl::Pos_bowl).required();
    r.field("Ob_Spoon", &ESMPh1Bowl::Ob_Spoon).required();
    r.field("Ob_Spoon_indica", &ESMPh1Bowl::Ob_Spoon_indica).required();
}

ATELIER_REGISTER(ESMPh1Bowl)

}  // namespace game

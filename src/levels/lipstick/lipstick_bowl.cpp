/*
 * Describes the lipstick bowl to the shared bowl station as a table with one row each for the pan,
 * the glycerin and the honey. A row joins a tool's tag to its pouring routine, its hint, its place
 * and the work done at the hand-over. The hand-overs report back to the level script through
 * `LMM`, and the honey's also brings in the spoon.
 */
#include "levels/lipstick/lipstick_bowl.h"

#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Lets an unset image become an empty transform reference instead of being dereferenced.
engine::TransformRef transformOf(const engine::Ref<engine::Image>& image) {
    return image ? &image->transform() : nullptr;
}
}  // namespace

// The bowl's row table: tag, routine, hint hidden at the start, pouring
// place, the hand-over at the end (and the pan's stream colour).
std::vector<BowlStation::Row> LMPh1Bowl::rows() {
    // Tested before the table is built, because the rows read their hints directly from `LMM`;
    // without it the table is empty.
    if (!engine::requireSet(*this, LMM, "LMM")) return {};
    // The callbacks capture `this`, so the rows must not be used after the bowl is gone.
    return {
        {"Collision_ob", pan({Pan_Pos, img_LayerPan, img_LayerBowl, P_Pan}), LMM->TinIndica.get(),
         Pan_Pos.get(),
         [this] {
             if (LMM) LMM->CarryonComp();
         },
         [this] {
             // The colour is looked up when this callback runs, not when the table is built. With
             // no colour or no `P_Pan`, the stream keeps the colour it has.
             const glm::vec4* c = LMM->forColour(LMM->C_Partilces, "C_Partilces");
             if (c && P_Pan) P_Pan->setStartColor(*c);
         }},
        {"Collision_ob_2",
         dropper({Glycerin_Pos, T_Glycerin_Pos, transformOf(img_Glycerin), true, 1.0f}),
         LMM->Tool_Indica.get(), Glycerin_Pos.get(),
         [this] {
             // Without the level script this hand-over does nothing at all, not even the spark.
             if (!LMM) return;
             LMM->LipstickComp();
             kit::restart(LMM->ob_Gylcerin.get(), "Out");  // the used bottle leaves the shelf
             kit::spark();
         }},
        {"Collision_ob_3",
         honey({Pos_Honey_stick, transformOf(Honey_Layer), StickStart_Pos, StickStart_Pos_1}),
         LMM->hony_Indica.get(), Pos_Honey_stick.get(),
         [this] {
             // Only the tick needs the level script; the spark, the spoon and its hint come
             // regardless.
             if (LMM) LMM->tick(2);
             kit::spark();
             kit::setActive(Ob_Spoon.get(), true);
             kit::setActive(OB_Spoon_Indica.get(), true);
         }},
    };
}

void LMPh1Bowl::reflect(engine::Reflector<LMPh1Bowl>& r) {
    r.field("LMM", &LMPh1Bowl::LMM).required();
    r.field("Pan_Pos", &LMPh1Bowl::Pan_Pos).required();
    r.field("img_LayerPan", &LMPh1Bowl::img_LayerPan).required();
    r.field("img_LayerBowl", &LMPh1Bowl::img_LayerBowl).required();
    r.field("P_Pan", &LMPh1Bowl::P_Pan).required();
    r.field("Glycerin_Pos", &LMPh1Bowl::Glycerin_Pos).required();
    r.field("T_Glycerin_Pos", &LMPh1Bowl::T_Glycerin_Pos).required();
    r.field("img_Glycerin", &LMPh1Bowl::img_Glycerin).required();
    r.field("Pos_Honey_stick", &LMPh1Bowl::Pos_Honey_stick).required();
    r.field("Honey_Layer", &LMPh1Bowl::Honey_Layer).required();
    r.field("StickStart_Pos", &LMPh1Bowl::StickStart_Pos).required();
    r.field("StickStart_Pos_1", &LMPh1Bowl::StickStart_Pos_1).required();
    r.field("Ob_Spoon", &LMPh1Bowl::Ob_Spoon).required();
    r.field("OB_Spoon_Indica", &LMPh1Bowl::OB_Spoon_Indica).required();
}

ATELIER_REGISTER(LMPh1Bowl)

}  // namespace game

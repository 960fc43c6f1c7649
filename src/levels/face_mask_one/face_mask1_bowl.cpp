/*
 * Lists what face mask one's bowl does with each of its four tools. rows() pairs a tag with a
 * pouring routine, a pouring place and a closing callback. The juice ends in juiceIn(), which
 * opens the ingredient panel through the manager; the manager's ChooseYouIngridents then brings in
 * one tool, whose row ends in ingredientIn() and hands over to the spoon.
 */
#include "levels/face_mask_one/face_mask1_bowl.h"

#include "levels/face_mask_one/face_mask1_manager.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Gives null for an unset image instead of dereferencing it, so rows() can still build its table.
engine::TransformRef transformOf(const engine::Ref<engine::Image>& image) {
    return image ? &image->transform() : nullptr;
}
}  // namespace

// The bowl's row table: tag, routine, hint (none here), pouring place and
// the hand-over at the end.
std::vector<BowlStation::Row> FMM1Ph3BowlColli::rows() {
    // Without the manager the table is empty, so no tag has a row; juiceIn() needs it to open the
    // panel.
    if (!engine::requireSet(*this, FMM1, "FMM1")) return {};
    // Shared by the last three rows, because stirring follows whichever ingredient was chosen. The
    // callbacks hold a bare `this`, so the rows must not outlive this component.
    auto ingredient = [this] { ingredientIn(); };
    return {
        {"Collision_ob",
         juice({Juice_pos, JuiceUpperLayer, JuiceLowerLayer, Juice_Layer, Juice_Particles,
                Bowl_JuiceBowlLayer}),
         nullptr, Juice_pos.get(), [this] { juiceIn(); }},
        {"Collision_ob_2",
         dropper({T_Glycerin, T_GlycerinDrop, transformOf(img_glycerin), false, 0.5f}), nullptr,
         T_Glycerin.get(), ingredient},
        {"Collision_ob_3",
         syrup({MedicalSyrup_Pos, Medical_syrup_Undroping, Medical_syrup_droping,
                Medical_syrup_Layer, P_Medical_syrup}),
         nullptr, MedicalSyrup_Pos.get(), ingredient},
        {"Collision_ob_4",
         honey({Pos_Honey_stick, transformOf(Honey_Layer), StickStart_Pos, StickStart_Pos_1}),
         nullptr, Pos_Honey_stick.get(), ingredient},
    };
}

// The juice is in: the player chooses what goes with it.
void FMM1Ph3BowlColli::juiceIn() {
    kit::sound(4);
    kit::spark();
    if (!FMM1) return;
    // ChooseYouIngridents is the counterpart: it plays the panel's "Out" and hides the prompt text
    // again.
    if (FMM1->SC_Ph3Bar) {
        kit::setActive(&FMM1->SC_Ph3Bar->gameObject(), true);
        kit::restart(&FMM1->SC_Ph3Bar->gameObject(), "In");
    }
    kit::setActive(FMM1->ChooseYourTxt.get(), true);
}

// The chosen ingredient is in: time to stir.
void FMM1Ph3BowlColli::ingredientIn() {
    kit::sound(4);
    kit::spark();
    // The spoon, its hint and the mixture are switched on together, with no need for the manager.
    kit::setActive(Spoon.get(), true);
    kit::setActive(Ob_Spoon_Indica.get(), true);
    kit::setActive(Ob_Mixture.get(), true);
}

// Every field is marked required, yet rows() itself tests only FMM1, so a new row's fields should
// be marked here too.
void FMM1Ph3BowlColli::reflect(engine::Reflector<FMM1Ph3BowlColli>& r) {
    using B = FMM1Ph3BowlColli;
    r.field("FMM1", &B::FMM1).required();
    r.field("Juice_pos", &B::Juice_pos).required();
    r.field("JuiceUpperLayer", &B::JuiceUpperLayer).required();
    r.field("JuiceLowerLayer", &B::JuiceLowerLayer).required();
    r.field("Juice_Layer", &B::Juice_Layer).required();
    r.field("Juice_Particles", &B::Juice_Particles).required();
    r.field("Bowl_JuiceBowlLayer", &B::Bowl_JuiceBowlLayer).required();
    r.field("MedicalSyrup_Pos", &B::MedicalSyrup_Pos).required();
    r.field("Medical_syrup_Undroping", &B::Medical_syrup_Undroping).required();
    r.field("Medical_syrup_droping", &B::Medical_syrup_droping).required();
    r.field("Medical_syrup_Layer", &B::Medical_syrup_Layer).required();
    r.field("P_Medical_syrup", &B::P_Medical_syrup).required();
    r.field("T_Glycerin", &B::T_Glycerin).required();
    r.field("T_GlycerinDrop", &B::T_GlycerinDrop).required();
    r.field("img_glycerin", &B::img_glycerin).required();
    r.field("Pos_Honey_stick", &B::Pos_Honey_stick).required();
    r.field("StickStart_Pos", &B::StickStart_Pos).required();
    r.field("StickStart_Pos_1", &B::StickStart_Pos_1).required();
    r.field("Honey_Layer", &B::Honey_Layer).required();
    r.field("Spoon", &B::Spoon).required();
    r.field("Ob_Spoon_Indica", &B::Ob_Spoon_Indica).required();
    r.field("Ob_Mixture", &B::Ob_Mixture).required();
}

ATELIER_REGISTER(FMM1Ph3BowlColli)

}  // namespace game

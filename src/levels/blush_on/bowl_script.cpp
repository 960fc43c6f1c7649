/*
 * Describes a bowl that takes four ingredients and then a spoon, as a table of rows for the base
 * station. The finishing callbacks of the ingredient rows play the success effects and bring out
 * the next object, so they form the chain from juice to cream, syrup, powder and spoon. BM
 * supplies the ingredient objects, the fruit's colour and the progress bar that the callbacks
 * tick.
 */
#include "levels/blush_on/bowl_script.h"

#include <string>

#include "interaction/my_drag_script.h"
#include "levels/blush_on/blush_on_manager.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "shell/sound_manager.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// An unset image gives null, so the row simply gets no hint object and nothing is dereferenced.
engine::GameObject* objectOf(const engine::Ref<engine::Image>& image) {
    return image ? &image->gameObject() : nullptr;
}
}  // namespace

// The bowl's row table: tag, routine, hint hidden at the start, pouring
// place, the hand-over at the end (and the juice stream's colour).
std::vector<BowlStation::Row> BowlScript::rows() {
    // Without BM the table is empty. The hand-over callbacks test BM again because they run long
    // after this check.
    if (!engine::requireSet(*this, BM, "BM")) return {};
    // All five rows share this one hint object.
    engine::GameObject* hint = objectOf(img_Indic);
    return {
        {"Collision_ob",
         juice({Juice_pos, JuiceUpperLayer, JuiceLowerLayer, Juice_Layer, Juice_Particles,
                Bowl_JuiceBowlLayer}),
         hint, Juice_pos.get(),
         [this] {
             kit::sound(4);
             kit::spark();
             // The -1 means that finishing the juice ticks no bar entry; the cream is only brought
             // in.
             if (BM) nextIngredient(BM->CoconutCream.get(), -1);
         },
         [this] {
             engine::log().info(std::to_string(BM->Fruit_index));
             // The colour is read when this callback runs, not when the table is built, so it
             // follows the fruit chosen by then.
             if (Juice_Particles) Juice_Particles->setStartColor(BM->fruitColour());
         }},
        {"Collision_ob_2", coconutCream({Juice_pos, Coconut_Cream_layer, Coconut_Cream_InBowl}),
         hint, Juice_pos.get(),
         [this] {
             kit::sound(4);
             kit::spark();
             if (BM) nextIngredient(BM->MedicalSyrup.get(), 1);
         }},
        {"Collision_ob_3",
         syrup({MedicalSyrup_Pos, Medical_syrup_Undroping, Medical_syrup_droping,
                Medical_syrup_Layer, P_Medical_syrup}),
         hint, MedicalSyrup_Pos.get(),
         [this] {
             // The success sound gives way to one already playing.
             if (SoundManager* s = SoundManager::Instance()) s->PlaySingleSound(4, true);
             kit::spark();
             // Bar entries don't follow the pouring order: the cream ticks 1, the syrup 3 and the
             // powder 2.
             if (BM) nextIngredient(BM->Powder_Cup_Ob.get(), 3);
         }},
        {"Collision_ob_4", powder({Powder_Pos, img_Powder_layer, img_powder_layerInbowl, P_Powder}),
         hint, Powder_Pos.get(),
         [this] {
             kit::sound(4);
             kit::spark();
             // No further ingredient follows the powder, so the bar is ticked here directly
             // instead of through nextIngredient.
             if (BM) BM->tick(2);
             kit::spark();
             showSpoon();
         }},
        {"Collision_ob_5", spoonHandOver({Spoon_ob, Bowl_Pos}), hint, nullptr, {}, {}, false},
    };
}

// Only the image is switched off; the object itself stays active, so making it active again does
// not bring the picture back.
void BowlScript::hideHint(engine::GameObject& hint) {
    kit::setImageEnabled(&hint, false);
}

// A negative barEntry skips the tick. With any other value BM is dereferenced here, so callers
// must test it first. The object is made active before its "In" tween restarts, so that it is
// showing while it moves in.
void BowlScript::nextIngredient(engine::GameObject* next, int barEntry) {
    if (barEntry >= 0) BM->tick(barEntry);
    kit::setActive(next, true);
    kit::restart(next, "In");
}

// After the powder: the spoon with its hint, and the bowl to its stirring place.
void BowlScript::showSpoon() {
    kit::setActive(Spoon_ob.get(), true);
    kit::setActive(Spoon_ob_Indica.get(), true);
    if (Spoon_ob) kit::setToolHintImage(*Spoon_ob, true);
    // The slide takes 0.5 s and nothing waits for it: the spoon and its hint are already active
    // when the bowl sets off.
    kit::moveTo(gameObject(), Bowl_Pos.get(), 0.5f);
}

void BowlScript::reflect(engine::Reflector<BowlScript>& r) {
    r.field("BM", &BowlScript::BM).required();
    r.field("Juice_pos", &BowlScript::Juice_pos).required();
    r.field("JuiceUpperLayer", &BowlScript::JuiceUpperLayer).required();
    r.field("JuiceLowerLayer", &BowlScript::JuiceLowerLayer).required();
    r.field("Juice_Layer", &BowlScript::Juice_Layer).required();
    r.field("Juice_Particles", &BowlScript::Juice_Particles).required();
    r.field("Bowl_JuiceBowlLayer", &BowlScript::Bowl_JuiceBowlLayer).required();
    r.field("Coconut_Cream_layer", &BowlScript::Coconut_Cream_layer).required();
    r.field("Coconut_Cream_InBowl", &BowlScript::Coconut_Cream_InBowl).required();
    r.field("MedicalSyrup_Pos", &BowlScript::MedicalSyrup_Pos).required();
    r.field("Medical_syrup_Undroping", &BowlScript::Medical_syrup_Undroping).required();
    r.field("Medical_syrup_droping", &BowlScript::Medical_syrup_droping).required();
    r.field("Medical_syrup_Layer", &BowlScript::Medical_syrup_Layer).required();
    r.field("P_Medical_syrup", &BowlScript::P_Medical_syrup).required();
    r.field("Powder_Pos", &BowlScript::Powder_Pos).required();
    r.field("img_Powder_layer", &BowlScript::img_Powder_layer).required();
    r.field("img_powder_layerInbowl", &BowlScript::img_powder_layerInbowl).required();
    r.field("P_Powder", &BowlScript::P_Powder).required();
    r.field("Bowl_Pos", &BowlScript::Bowl_Pos).required();
    r.field("Spoon_ob", &BowlScript::Spoon_ob).required();
    r.field("Spoon_ob_Indica", &BowlScript::Spoon_ob_Indica).required();
    r.field("img_Indic", &BowlScript::img_Indic).required();
}

ATELIER_REGISTER(BowlScript)

}  // namespace game

/*
 * Drives the lipstick level from the colour choice to the customer's copies. CarryonSelection
 * stores the colour and repaints the pictures that depend on it, nxtCarryonSelection arms the
 * carry-on's button, CarryonBreak opens it and sends the pan to the candle, and the later
 * operations bring in tools or open the tin. CarryonIndex is the state they share, read through
 * forColour. The steps are registered as named operations, so their order is set by whoever
 * invokes them.
 */
#include "levels/lipstick/lipstick_making_manager.h"

#include "interaction/my_drag_script.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

// Puts the chosen colour's entry of a list on an image. A null image or a failed lookup leaves the
// current picture in place. With native set, the image also takes the size of its new sprite.
void LipstickMakingManager::showSprite(engine::Image* image,
                                       const std::vector<engine::Sprite>& list, const char* field,
                                       bool native) {
    if (!image) return;
    const engine::Sprite* sprite = forColour(list, field);
    if (!sprite) return;
    image->sprite = *sprite;
    if (native) image->SetNativeSize();
}

void LipstickMakingManager::CarryonSelection(int i) {
    kit::sound(0);
    // Must be stored before the showSprite calls below, since forColour reads it; set later, they
    // would paint the previous choice.
    CarryonIndex = i;
    kit::spark();

    if (img_Carryon) img_Carryon->gameObject().setActive(true);
    showSprite(img_Carryon.get(), Sp_Carryon, "Sp_Carryon", true);
    showSprite(img_Carryon_back.get(), Sp_CarryonB, "Sp_CarryonB", true);
    showSprite(img_Carryon_front.get(), Sp_Carryon_front, "Sp_Carryon_front", true);

    // One list feeds all four layers, so the mixture keeps the same look in the pan, the bowl and
    // both tins. These layers keep their laid-out size, hence native is false.
    for (auto* layer :
         {img_MeltingLayer.get(), img_bowl_Layer.get(), img_Tin_Layer.get(), img_Tin2_Layer.get()})
        showSprite(layer, Sp_MeltingLayer, "Sp_MeltingLayer", false);

    kit::setActive(SC_Carryon_Indica.get(), false);
    kit::setActive(Carryonnxt.get(), true);

    showSprite(img_Buds.get(), Sp_Buds, "Sp_Buds", true);
    for (auto* lips : {img_Lips.get(), img_lipsfilter.get(), img_lipsCom.get()})
        showSprite(lips, Sp_Lips, "Sp_Lips", true);

    // Every button unmarked at its native size, then the chosen group marked.
    markChoice(btn_Carryon, -1);
    // Sizing follows the unmarking because SetNativeSize works from the sprite in place at that
    // moment. The chosen group gets its marked sprite after this loop and is not resized again.
    for (const auto& group : btn_Carryon)
        for (const auto& button : group.btn)
            if (button)
                if (auto* image = button->gameObject().getComponent<engine::Image>())
                    image->SetNativeSize();
    // With three groups, 2 passes while 3 and -1 return here. By then the index is stored and
    // every group is unmarked, so an index out of range ends with no button marked.
    if (i < 0 || i >= static_cast<int>(btn_Carryon.size())) return;
    for (const auto& button : btn_Carryon[static_cast<size_t>(i)].btn) {
        if (!button) continue;
        if (auto* image = button->gameObject().getComponent<engine::Image>())
            image->sprite = selectSprite;
        engine::DesignerTween::Restart(button->gameObject(), "In");
    }
}

void LipstickMakingManager::nxtCarryonSelection() {
    kit::sound(0);
    if (SC_Carryon) engine::DesignerTween::Restart(SC_Carryon->gameObject(), "Out");
    kit::setActive(CarryonBreakIndica.get(), true);
    // The carry-on picture carries its own button component. It is enabled here, once the choice
    // is settled, and CarryonBreak disables it again.
    if (img_Carryon)
        if (auto* button = img_Carryon->gameObject().getComponent<engine::Button>())
            button->setEnabled(true);
    kit::setActive(Carryonnxt.get(), false);
}

void LipstickMakingManager::CarryonBreak() {
    kit::setActive(CarryonBreakIndica.get(), false);
    if (img_Carryon) {
        // Turns off the image and button components rather than the game object, so the whole
        // picture disappears and cannot be pressed again while the back and front pieces show.
        img_Carryon->setEnabled(false);
        if (auto* button = img_Carryon->gameObject().getComponent<engine::Button>())
            button->setEnabled(false);
    }
    if (img_Carryon_back) img_Carryon_back->gameObject().setActive(true);
    if (img_Carryon_front) img_Carryon_front->gameObject().setActive(true);
    kit::sound(10);

    // The break itself does not need the pan, so it is finished before this check; a missing pan
    // stops the slide and the candle's entrance.
    if (!engine::requireSet(*this, Pan, "Pan")) return;
    // The pan slides to the candle after 0.5 s; the candle comes in.
    engine::DOSequence(gameObject())
        .AppendInterval(0.5f)
        .Append(kit::moveTo(*Pan, T_Pan.get(), 1.0f))
        .AppendCallback([this] {
            kit::setActive(Ob_Candle.get(), true);
            kit::setActive(Bar.get(), true);
            kit::restart(Ob_Candle.get(), "In");
            // Reached 1.5 s after the break: 0.5 s of waiting and 1 s of sliding. Dragging is
            // enabled here and not earlier, so the player's drag and the tween do not both move
            // the pan. The pan is tested again because time has passed since the first check.
            if (Pan)
                if (auto* drag = Pan->getComponent<MyDragScript>()) drag->setEnabled(true);
        });
}

// Marks step 0 done and brings the glycerin. The object is activated before its "In" tween
// restarts, so the entrance plays on a visible object; LipstickComp keeps the same order for the
// honey.
void LipstickMakingManager::CarryonComp() {
    tick(0);
    kit::setActive(ob_Gylcerin.get(), true);
    kit::restart(ob_Gylcerin.get(), "In");
}

void LipstickMakingManager::LipstickComp() {
    tick(1);
    kit::setActive(ob_honey.get(), true);
    kit::restart(ob_honey.get(), "In");
}

// Readies both sides of the pour: the tin child's trigger is switched on and the bowl may be
// dragged. The lid button is disabled and hidden, so one press is all it takes.
void LipstickMakingManager::lidbtnOnPh1() {
    if (TinChild) kit::setOwnTrigger(*TinChild, true);
    if (ob_Bowl)
        if (auto* drag = ob_Bowl->getComponent<MyDragScript>()) drag->setEnabled(true);
    if (btn_lid) {
        btn_lid->setEnabled(false);
        btn_lid->gameObject().setActive(false);
    }
    kit::setActive(Lid_Btn_Indic.get(), false);
    kit::setActive(TinIndica.get(), true);
}

// Ob_Character is dereferenced without a test, so the caller must check it first. The parent is
// set before the scale and the move, so both act on the copy in its final place in the hierarchy;
// their zero duration means no visible travel.
void LipstickMakingManager::placeCopy(engine::Transform* parent, engine::Transform* place,
                                      float scale) {
    engine::GameObject& copy = engine::GameObject::instantiate(*Ob_Character);
    copy.setActive(true);
    if (parent) copy.transform().setParent(parent, true);
    engine::DOScale(copy.transform(), scale, 0.0f);
    if (place) engine::DOMove(copy.transform(), place->position(), 0.0f);
}

// Makes two copies of one character, at scale 0.47 under T_Filter and 0.53 under T2_Com_Charater.
// No reference to them is kept, so each call adds another pair.
void LipstickMakingManager::InsCharater() {
    if (!engine::requireSet(*this, Ob_Character, "Ob_Character")) return;
    placeCopy(T_Filter.get(), T_Character.get(), 0.47f);
    placeCopy(T2_Com_Charater.get(), T_Com_Charater.get(), 0.53f);
}

// The strings are the names that data uses to reach the members, so they must stay as they are
// even where the member is called something else: "Mainbtn" fills ingredientBar. Object references
// are marked required; lists and sprites are not.
void LipstickMakingManager::reflect(engine::Reflector<LipstickMakingManager>& r) {
    using L = LipstickMakingManager;
    r.field("Phasees", &LevelBase::phases);
    r.field("C_Partilces", &L::C_Partilces);
    r.field("CarryonIndex", &L::CarryonIndex);
    r.field("img_Carryon", &L::img_Carryon).required();
    r.field("Sp_Carryon", &L::Sp_Carryon);
    r.field("img_Carryon_back", &L::img_Carryon_back).required();
    r.field("Sp_CarryonB", &L::Sp_CarryonB);
    r.field("img_Carryon_front", &L::img_Carryon_front).required();
    r.field("Sp_Carryon_front", &L::Sp_Carryon_front);
    r.field("img_MeltingLayer", &L::img_MeltingLayer).required();
    r.field("Sp_MeltingLayer", &L::Sp_MeltingLayer);
    r.field("SC_Carryon_Indica", &L::SC_Carryon_Indica).required();
    r.field("Carryonnxt", &L::Carryonnxt).required();
    r.field("CarryonBreakIndica", &L::CarryonBreakIndica).required();
    r.field("Pan", &L::Pan).required();
    r.field("T_Pan", &L::T_Pan).required();
    r.field("Ob_Candle", &L::Ob_Candle).required();
    r.field("Bar", &L::Bar).required();
    r.field("SC_Carryon", &L::SC_Carryon).required();
    r.field("ob_Bowl", &L::ob_Bowl).required();
    r.field("btn_Carryon", &L::btn_Carryon);
    r.field("Sp_Select", &LevelBase::selectSprite);
    r.field("Sp_Deselect", &LevelBase::deselectSprite);
    r.field("ob_Gylcerin", &L::ob_Gylcerin).required();
    r.field("ob_honey", &L::ob_honey).required();
    r.field("Tool_Indica", &L::Tool_Indica).required();
    r.field("hony_Indica", &L::hony_Indica).required();
    r.field("Mainbtn", &LevelBase::ingredientBar);
    r.field("Ob_Tin", &L::Ob_Tin).required();
    r.field("Mixturebowl", &L::Mixturebowl);
    r.field("Ingredents", &L::Ingredents).required();
    r.field("btn_lid", &L::btn_lid).required();
    r.field("Lid_Btn_Indic", &L::Lid_Btn_Indic).required();
    r.field("TinIndica", &L::TinIndica).required();
    r.field("TinChild", &L::TinChild).required();
    r.field("Ph1Nxt", &L::Ph1Nxt).required();
    r.field("Ph2Nxt", &L::Ph2Nxt).required();
    r.field("img_bowl_Layer", &L::img_bowl_Layer).required();
    r.field("img_Tin_Layer", &L::img_Tin_Layer).required();
    r.field("img_Tin2_Layer", &L::img_Tin2_Layer).required();
    r.field("Ob_CottonBud", &L::Ob_CottonBud).required();
    r.field("img_Buds", &L::img_Buds).required();
    r.field("Sp_Buds", &L::Sp_Buds);
    r.field("img_Lips", &L::img_Lips).required();
    r.field("Sp_Lips", &L::Sp_Lips);
    r.field("img_lipsfilter", &L::img_lipsfilter).required();
    r.field("img_lipsCom", &L::img_lipsCom).required();
    r.field("Ob_Character", &L::Ob_Character).required();
    r.field("T_Filter", &L::T_Filter).required();
    r.field("T_Character", &L::T_Character).required();
    r.field("T2_Com_Charater", &L::T2_Com_Charater).required();
    r.field("T_Com_Charater", &L::T_Com_Charater).required();
    r.operation("CarryonSelection", &L::CarryonSelection);
    r.operation("nxtCarryonSelection", &L::nxtCarryonSelection);
    r.operation("CarryonBreak", &L::CarryonBreak);
    r.operation("CarryonComp", &L::CarryonComp);
    r.operation("LipstickComp", &L::LipstickComp);
    r.operation("lidbtnOnPh1", &L::lidbtnOnPh1);
    r.operation("InsCharater", &L::InsCharater);
    reflectLevelOperations(r);
}

ATELIER_REGISTER(LipstickMakingManager)

}  // namespace game

/*
 * Keeps the two choices that shape face mask one, the fruit and the ingredient, and runs the scene
 * changes between the stations. FruitsSelection stores the first index, sets up the knife and
 * dresses the later phases in advance; a banana then needs two clicks before the knife comes in.
 * ChooseYouIngridents stores the second index, and chosenMixture combines both to find the bowl's
 * sprites. WatchFun and timerDone lead from the setting mask to the shower. The bowl, tin and face
 * stations reach shared objects such as SC_Ph3Bar and Ph4nxt through this manager.
 */
#include "levels/face_mask_one/face_mask1_manager.h"

#include "interaction/my_drag_script.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Fruit 0 is the banana, peeled before it is cut; 1 and 2 go to the grinder
// whole; 3 to 7 are cut with the knife.
enum class FruitKind { Banana, Whole, Cut, Unknown };

// The ranges rest on the order of the fruit lists: 5 gives Cut, while 8 or -1 gives Unknown.
// Reordering the fruits without changing them would give a fruit the wrong knife handling.
FruitKind kindOf(int fruit) {
    if (fruit == 0) return FruitKind::Banana;
    if (fruit == 1 || fruit == 2) return FruitKind::Whole;
    if (fruit >= 3 && fruit <= 7) return FruitKind::Cut;
    return FruitKind::Unknown;
}

// Hides the whole list first, so at most the chosen entry stays visible. An index outside the
// list, such as -1, leaves everything hidden.
void showOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int chosen) {
    for (const auto& entry : list) kit::setActive(entry.get(), false);
    if (chosen >= 0 && chosen < static_cast<int>(list.size()))
        kit::setActive(list[static_cast<size_t>(chosen)].get(), true);
}
}  // namespace

// Hides every fruit before showing the chosen one, so a second pick replaces the first. An index
// outside Fruits is reported but does not end the method: it is still stored, and the steps that
// follow do their own range checks.
void FaceMask1Manager::FruitsSelection(int i) {
    kit::sound(0);
    for (const auto& fruit : Fruits) kit::setActive(fruit.get(), false);
    prepareKnife(i);
    kit::spark();
    if (i >= 0 && i < static_cast<int>(Fruits.size()))
        kit::setActive(Fruits[static_cast<size_t>(i)].get(), true);
    else
        designerError("no fruit " + std::to_string(i) + " in Fruits");

    // -1 names no entry, so the chosen look is set by hand below, on each button in the entry's
    // list, together with a restart of its "In".
    markChoice(btn_Fruits, -1);
    if (i >= 0 && i < static_cast<int>(btn_Fruits.size()))
        for (const auto& button : btn_Fruits[static_cast<size_t>(i)].btn) {
            if (!button) continue;
            engine::DesignerTween::Restart(button->gameObject(), "In");
            if (auto* image = button->gameObject().getComponent<engine::Image>())
                image->sprite = selectSprite;
        }

    kit::setActive(SC_Fruits_Indica.get(), false);
    // chosenMixture reads this much later, when the bowl's mixture is needed.
    Fruits_index = i;
    showOnly(FruitsPh2, i);
    dressForFruit(i);
}

// The knife and the phase's next button follow the kind of fruit.
void FaceMask1Manager::prepareKnife(int fruit) {
    switch (kindOf(fruit)) {
        case FruitKind::Banana:
            // A banana has to be peeled first, so the way on is closed and the knife sent out;
            // BananSecondClick brings it back.
            kit::setActive(Ob_nextbtn.get(), false);
            kit::restart(Knife.get(), "Out");
            kit::setActive(Ob_Knife_Indica.get(), false);
            break;
        case FruitKind::Whole:
            // There is nothing to cut, so the next button shows at once and the knife is simply
            // switched off.
            kit::setActive(Ob_nextbtn.get(), true);
            kit::setActive(Knife.get(), false);
            break;
        case FruitKind::Cut:
            // The knife's "In" puts it back in play when it has arrived.
            if (Knife) kit::setToolInPlay(*Knife, false, false);
            kit::setActive(Ob_nextbtn.get(), false);
            kit::setActive(Knife.get(), true);
            kit::restart(Knife.get(), "In");
            break;
        case FruitKind::Unknown:
            // An unknown index leaves the knife and the button as the previous pick set them.
            break;
    }
}

// With no image or no entry for the fruit, the old sprite stays. A new sprite also brings its own
// size, so the fruits' pictures need not share one.
void FaceMask1Manager::showFruitSprite(engine::Image* image,
                                       const std::vector<engine::Sprite>& list, const char* field,
                                       int fruit) {
    if (!image) return;
    const engine::Sprite* sprite = forChoice(list, fruit, field);
    if (!sprite) return;
    image->sprite = *sprite;
    image->SetNativeSize();
}

// Every fruit-coloured picture of the later phases takes the fruit's look.
void FaceMask1Manager::dressForFruit(int fruit) {
    showFruitSprite(Img_JugJuice_Layer.get(), Sp_JugJuice_Layer, "Sp_JugJuice_Layer", fruit);
    showFruitSprite(img_Ph3_BottomLayer.get(), Sp_Ph3_BottomLayer, "Sp_Ph3_BottomLayer", fruit);
    showFruitSprite(img_Ph3_Upper_Layer.get(), Sp_Ph3_Upper_Layer, "Sp_Ph3_Upper_Layer", fruit);
    // One lookup colours both the jug's and the bowl's particles, so the two match; without an
    // entry both keep their colour.
    const FruitJuice* juice = forChoice(FJ, fruit, "FJ");
    if (juice && P_Ph3Jug) P_Ph3Jug->setStartColor(juice->C_Particles);
    showFruitSprite(img_Ph3_bowlLayer.get(), Sp_Ph3_BowlLayer, "Sp_Ph3_BowlLayer", fruit);
    if (juice && P_Ph3Bowl) P_Ph3Bowl->setStartColor(juice->C_Particles);
    // Both tin pictures read the same list, so the mask looks alike in either.
    showFruitSprite(img_TinLayer.get(), Sp_TinLayer, "Sp_TinLayer", fruit);
    showFruitSprite(img_Ph4_TinLayer.get(), Sp_TinLayer, "Sp_TinLayer", fruit);
    showFruitSprite(img_Mask.get(), Sp_Mask, "Sp_Mask", fruit);
    // The mask is painted on a scratch surface: it paints with the same picture.
    if (img_Mask)
        if (auto* card = img_Mask->gameObject().getComponent<engine::ScratchCard>())
            if (const engine::Sprite* sprite = forChoice(Sp_Mask, fruit, "Sp_Mask"))
                card->sprite = *sprite;
}

// First of two peeling steps: the whole banana gives way to the half-peeled one, and the fruit
// panel leaves.
void FaceMask1Manager::BananaFirstClick() {
    kit::sound(0);
    kit::spark();
    kit::setActive(Ob_Banana_Unpeel.get(), false);
    if (SC_Fruits) engine::DesignerTween::Restart(SC_Fruits->gameObject(), "Out");
    kit::setActive(Ob_Banana_Halfpeel.get(), true);
}

// Second peeling step, which also undoes the "Out" from prepareKnife(). The knife is activated
// first because an earlier pick of fruit 1 or 2 leaves it inactive, and a later switch to the
// banana does not turn it on.
void FaceMask1Manager::BananSecondClick() {
    kit::setActive(Knife.get(), true);
    kit::restart(Knife.get(), "In");
    kit::sound(0);
    kit::spark();
    kit::setActive(Ob_Banana_Halfpeel.get(), false);
    kit::setActive(Ob_Banana_peeled.get(), true);
}

// 0 is glycerin, 1 medical syrup and 2 honey; any other index selects no tool but is stored all
// the same. The numbering must match the order of Multibowl in BMixture, since chosenMixture looks
// up with the same number.
void FaceMask1Manager::ChooseYouIngridents(int i) {
    kit::sound(0);
    engine::GameObject* tool = i == 2   ? Ob_Honey.get()
                               : i == 1 ? Ob_MedicalSyrup.get()
                               : i == 0 ? Ob_Glycerin.get()
                                        : nullptr;
    kit::setActive(tool, true);
    kit::restart(tool, "In");
    IngridentsIndex = i;
    kit::setActive(ChooseYourTxt.get(), false);
    if (SC_Ph3Bar) engine::DesignerTween::Restart(SC_Ph3Bar->gameObject(), "Out");
}

// Looks up the fruit first and the ingredient inside it: fruit 3 with honey reads BMixture[3],
// then its Multibowl[2]. The result is null when either entry is missing, so callers must test it.
// It points into BMixture and goes stale if that list is changed.
const std::vector<engine::Sprite>* FaceMask1Manager::chosenMixture() const {
    const MultiBowlSp* fruit = forChoice(BMixture, Fruits_index, "BMixture");
    if (!fruit) return nullptr;
    const BowlSp* bowl = forChoice(fruit->Multibowl, IngridentsIndex, "BMixture.Multibowl");
    return bowl ? &bowl->Sp_BowlMixture : nullptr;
}

// The mask sets for five seconds (after a one-second breath) while the
// timer's hand runs down; then the shower comes in.
void FaceMask1Manager::WatchFun() {
    kit::toolSound(kTimerSound, true);
    if (Header_txt) Header_txt->text = "Wait For Five Seconds";
    // Without the watch picture no tween would ever complete, so timerDone() is called directly;
    // otherwise the sound would go on and the shower would not come.
    if (!img_InnerWatch) {
        designerError("img_InnerWatch is not set");
        timerDone();
        return;
    }
    // The callback fires about six seconds on, delay included, so it holds a Ref and checks that
    // the manager still exists.
    engine::Ref<FaceMask1Manager> self(this);
    engine::DOFillAmount(*img_InnerWatch, 0.0f, kTimerSeconds)
        .SetDelay(kTimerDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->timerDone();
        });
}

// Both paths of WatchFun end here, and this is where the timer sound stops. From here
// FMM1Ph4FaceCol takes over, and shows Ph4nxt once the face is rinsed.
void FaceMask1Manager::timerDone() {
    kit::toolSound(kTimerSound, false);
    kit::sound(4);
    kit::spark();
    kit::restart(Ob_Timer.get(), "Out");
    kit::setActive(Ob_Shower.get(), true);
    kit::restart(Ob_Shower.get(), "In");
    if (Header_txt) Header_txt->text = "Apply Shower To Face";
}

void FaceMask1Manager::reflect(engine::Reflector<FaceMask1Manager>& r) {
    using F = FaceMask1Manager;
    // The strings are lookup names, so their spelling has to stay as it is, "Phasees" included.
    r.field("Phasees", &LevelBase::phases).required();
    r.field("btn_SCMain", &LevelBase::ingredientBar);
    r.field("Sp_Select", &LevelBase::selectSprite).required();
    r.field("Sp_Deselect", &LevelBase::deselectSprite).required();
    r.field("Header_txt", &F::Header_txt).required();

    r.field("btn_Fruits", &F::btn_Fruits);
    r.field("SC_Fruits", &F::SC_Fruits).required();
    r.field("SC_Fruits_Indica", &F::SC_Fruits_Indica);
    r.field("Fruits", &F::Fruits);
    r.field("Knife", &F::Knife).required();
    r.field("Ob_Knife_Indica", &F::Ob_Knife_Indica).required();
    r.field("Ob_nextbtn", &F::Ob_nextbtn).required();
    r.field("Ob_Banana_Unpeel", &F::Ob_Banana_Unpeel).required();
    r.field("Ob_Banana_Halfpeel", &F::Ob_Banana_Halfpeel).required();
    r.field("Ob_Banana_peeled", &F::Ob_Banana_peeled).required();

    r.field("LidForGrander", &F::LidForGrander).required();
    r.field("Bladder", &F::Bladder).required();
    r.field("FJ", &F::FJ);
    r.field("Grander", &F::Grander).required();
    r.field("Ph2Next_btn", &F::Ph2Next_btn).required();
    r.field("FruitsPh2", &F::FruitsPh2);

    r.field("Ob_MedicalSyrup", &F::Ob_MedicalSyrup).required();
    r.field("Ob_Glycerin", &F::Ob_Glycerin).required();
    r.field("Ob_Honey", &F::Ob_Honey).required();
    r.field("BMixture", &F::BMixture);
    r.field("Ingredents", &F::Ingredents).required();
    r.field("Ob_nextbtn_3", &F::Ob_nextbtn_3).required();
    r.field("SC_Ph3Bar", &F::SC_Ph3Bar).required();
    r.field("ChooseYourTxt", &F::ChooseYourTxt).required();
    // The fruit-coloured pictures, their lists and the particles are optional: dressForFruit()
    // passes over whatever is unset.
    r.field("Img_JugJuice_Layer", &F::Img_JugJuice_Layer);
    r.field("Sp_JugJuice_Layer", &F::Sp_JugJuice_Layer);
    r.field("img_Ph3_BottomLayer", &F::img_Ph3_BottomLayer);
    r.field("Sp_Ph3_BottomLayer", &F::Sp_Ph3_BottomLayer);
    r.field("img_Ph3_Upper_Layer", &F::img_Ph3_Upper_Layer);
    r.field("Sp_Ph3_Upper_Layer", &F::Sp_Ph3_Upper_Layer);
    r.field("img_Ph3_bowlLayer", &F::img_Ph3_bowlLayer);
    r.field("Sp_Ph3_BowlLayer", &F::Sp_Ph3_BowlLayer);
    r.field("img_TinLayer", &F::img_TinLayer);
    r.field("Sp_TinLayer", &F::Sp_TinLayer);
    r.field("P_Ph3Jug", &F::P_Ph3Jug);
    r.field("P_Ph3Bowl", &F::P_Ph3Bowl);

    // Ob_brush and Ob_Timer are declared in FaceMaskRevealHost, so their member pointers name that
    // class.
    r.field("Ob_brush", &FaceMaskRevealHost::Ob_brush).required();
    r.field("Ob_Timer", &FaceMaskRevealHost::Ob_Timer).required();
    r.field("img_InnerWatch", &F::img_InnerWatch).required();
    r.field("Ob_Shower", &F::Ob_Shower).required();
    r.field("Ph4nxt", &F::Ph4nxt).required();
    r.field("img_Ph4_TinLayer", &F::img_Ph4_TinLayer);
    r.field("img_Mask", &F::img_Mask);
    r.field("Sp_Mask", &F::Sp_Mask);

    r.field("Ob_Tiny", &F::Ob_Tiny);
    r.field("Img_Bottom_Layer", &F::Img_Bottom_Layer);
    r.field("Img_Upper_Layer", &F::Img_Upper_Layer);

    r.field("Fruits_index", &F::Fruits_index);
    r.field("IngridentsIndex", &F::IngridentsIndex);

    // Operation names follow the same rule as field names: a caller using the old string no longer
    // finds a renamed one.
    r.operation("FruitsSelection", &F::FruitsSelection);
    r.operation("BananaFirstClick", &F::BananaFirstClick);
    r.operation("BananSecondClick", &F::BananSecondClick);
    r.operation("ChooseYouIngridents", &F::ChooseYouIngridents);
    r.operation("WatchFun", &F::WatchFun);
    reflectLevelOperations(r);
}

ATELIER_REGISTER(FaceMask1Manager)

}  // namespace game

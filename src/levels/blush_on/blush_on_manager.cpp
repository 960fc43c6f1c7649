/*
 * Connects the level's buttons and stations to the picture changes of each step, with Fruit_index
 * as the state they share. FruitbtnOnclick sets the index and repaints the fruit-dependent
 * pictures; the grinder accessors, fruitColour and the one-tap grind later read it to find the
 * matching entry. GraderbtnOnClick starts a chain that runs on over time, from a fade through its
 * completion callback to JuicerDelay, which reveals the next button. The fruit lists are indexed
 * by the same choice, so their entries must be kept in the same fruit order.
 */
#include "levels/blush_on/blush_on_manager.h"

#include "interaction/my_drag_script.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Null stays null, so an unset reference needs no check at the call. The cast lets a const
// accessor such as grinderNextButton hand out an object its caller may change.
engine::GameObject* objectOf(const engine::Component* c) {
    return c ? &const_cast<engine::Component*>(c)->gameObject() : nullptr;
}

void setPlayer(const engine::Ref<engine::Image>& image, bool on) {
    if (!image) return;
    if (auto* p = image->gameObject().getComponent<engine::AnimationPlayer>()) p->setEnabled(on);
}

void showOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    // Hiding the whole list first means an index outside it leaves nothing shown.
    for (const auto& ob : list) kit::setActive(ob.get(), false);
    if (i >= 0 && i < static_cast<int>(list.size()))
        kit::setActive(list[static_cast<size_t>(i)].get(), true);
}
}  // namespace

void BlushOnManager::Start() {
    Fruit_index = 0;
}

const FruitJuice* BlushOnManager::grinderJuice() const {
    return forChoice(FJ, Fruit_index, "FJ");
}

engine::GameObject* BlushOnManager::grinderNextButton() const {
    return objectOf(Next_btn.get());
}

glm::vec4 BlushOnManager::fruitColour() const {
    const glm::vec4* c = forChoice(C_Particles, Fruit_index, "C_Particles");
    return c ? *c : glm::vec4(1.0f);
}

// Leaves the image as it was when forChoice finds no sprite. With native set, the image also takes
// the new sprite's own size.
void BlushOnManager::showSprite(engine::Image* image, const std::vector<engine::Sprite>& list,
                                const char* field, int i, bool native) {
    if (!image) return;
    const engine::Sprite* sprite = forChoice(list, i, field);
    if (!sprite) return;
    image->sprite = *sprite;
    if (native) image->SetNativeSize();
}

void BlushOnManager::FruitbtnOnclick(int i) {
    kit::sound(0);
    // Fruits that must be cut bring the knife; the others may go on at once.
    const bool cut = needsCutting(i);
    // Fruit 3 hides the next button, shows the knife and replays its "In" tween; fruit 1 shows the
    // button and hides the knife together with its hint.
    kit::setActive(ob_nxt.get(), !cut);
    kit::setActive(ob_Knife.get(), cut);
    if (cut)
        kit::restart(ob_Knife.get(), "In");
    else
        kit::setActive(Knife_Indica.get(), false);

    showOnly(Ob_Ph0_Fruits, i);
    kit::setActive(Fruit_Indica.get(), false);
    // The grinder accessors and JuicerDelay read this index well after the tap, so it must change
    // together with the pictures or the juice would not match the fruit shown.
    Fruit_index = i;
    kit::spark();
    showOnly(Ob_Ph1_Fruits, i);
    showFruitPictures(i);
    markChoice(btn_SC, i);
}

// Every picture that shows the fruit's colour.
void BlushOnManager::showFruitPictures(int i) {
    if (const FruitJuice* juice = forChoice(FJ, i, "FJ")) {
        if (Ph3img_lower_Juice) Ph3img_lower_Juice->sprite = juice->Sp_LowerLayer;
        if (Ph3img_Upper_Juice) Ph3img_Upper_Juice->sprite = juice->Sp_UppeLayer;
    }
    // Each pair of images takes its sprite from one list, so the two stay alike. An unset image
    // arrives as null and is skipped in showSprite.
    for (auto* layer : {img_Tiny_layer.get(), Ph3img_Tiny_layer.get()})
        showSprite(layer, Sp_Tiny_layer, "Sp_Tiny_layer", i, false);
    for (auto* blush : {img_blush.get(), img_BlushFilter.get()})
        showSprite(blush, Sp_blush, "Sp_blush", i, false);
    showSprite(img_Dropping_layer.get(), Sp_Dropping_Layer, "Sp_Dropping_Layer", i, false);
    showSprite(img_bowl_layer.get(), Sp_bowl_layer, "Sp_bowl_layer", i, false);
}

// The second panel opens whatever i is. Entry 1 also brings in the coconut cream and entry 0 shows
// the fruit hint; other values do no more than open the panel.
void BlushOnManager::MainSC(int i) {
    if (SC_Second) SC_Second->gameObject().setActive(true);
    if (i == 1) {
        kit::setActive(CoconutCream.get(), true);
        kit::restart(CoconutCream.get(), "In");
    } else if (i == 0) {
        kit::setActive(Fruit_Indica.get(), true);
    }
}

// Grinding in one tap: the juice rises and, 3 s after it is full, the
// phase's next button shows.
void BlushOnManager::GraderbtnOnClick() {
    if (Bladder) Bladder->setEnabled(true);
    // Switched off before the fade starts, to keep a second tap from starting another chain.
    if (Grader_btn) Grader_btn->setEnabled(false);
    if (img_Fruit) engine::DOFade(*img_Fruit, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    const FruitJuice* juice = forChoice(FJ, Fruit_index, "FJ");
    if (!juice || !juice->LowerLayer) return;
    juice->LowerLayer->gameObject().setActive(true);
    if (Grander) engine::DesignerTween::RestartAll(*Grander);
    // The script may be gone by the time the fade ends, so the callback holds a reference it can
    // test rather than a bare this.
    engine::Ref<BlushOnManager> self(this);
    engine::DOFade(*juice->LowerLayer, 1.0f, 1.0f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        // Looks the record up afresh from the current index, so no pointer into FJ has to stay
        // valid across the fade.
        if (const FruitJuice* j = self->forChoice(self->FJ, self->Fruit_index, "FJ")) {
            if (j->UpperLayer) j->UpperLayer->gameObject().setActive(true);
            setPlayer(j->UpperLayer, true);
        }
        self->StartCoroutine(self->JuicerDelay());
    });
}

// Starts when the one-second fade is done, so the next button appears about 4 s after the tap: 1 s
// of fade plus 3 s here. It then stops what the grind set going: the body's tweens, the upper
// layer's animation and the blade.
engine::Task BlushOnManager::JuicerDelay() {
    co_await engine::WaitForSeconds(3.0);
    if (Grander) engine::DesignerTween::PauseAll(*Grander);
    kit::spark();
    kit::setActive(objectOf(Next_btn.get()), true);
    if (const FruitJuice* juice = forChoice(FJ, Fruit_index, "FJ"))
        setPlayer(juice->UpperLayer, false);
    if (Bladder) Bladder->setEnabled(false);
}

void BlushOnManager::TinySelection(int i) {
    markChoice(btn_Tiny, i);
    for (auto* tiny : {img_Tiny.get(), img_Tiny2.get()})
        showSprite(tiny, Sp_Tiny, "Sp_Tiny", i, true);
    kit::setActive(SCTiny_Indica.get(), false);
    kit::setActive(Tiny_Indica.get(), false);
    kit::setActive(Tiny_Ob.get(), true);
    kit::restart(Tiny_Ob.get(), "In");
    // Picking a compact is what turns on the bowl's dragging here; later picks leave it on.
    if (Ob_Bowl)
        if (auto* drag = Ob_Bowl->getComponent<MyDragScript>()) drag->setEnabled(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySingleSound(0, true);
}

void BlushOnManager::btnOnClick() {
    kit::sound(0);
}

// The strings are independent of the C++ names, as "Phasees" for phases shows, so renaming a
// member leaves its registered name alone.
void BlushOnManager::reflect(engine::Reflector<BlushOnManager>& r) {
    r.field("Fruit_index", &BlushOnManager::Fruit_index);
    r.field("Phasees", &LevelBase::phases);
    r.field("Ob_Ph0_Fruits", &BlushOnManager::Ob_Ph0_Fruits);
    r.field("ob_nxt", &BlushOnManager::ob_nxt).required();
    r.field("ob_Knife", &BlushOnManager::ob_Knife).required();
    r.field("Knife_Indica", &BlushOnManager::Knife_Indica);
    r.field("Ob_Ph1_Fruits", &BlushOnManager::Ob_Ph1_Fruits);
    r.field("Ob_Lid", &BlushOnManager::Ob_Lid).required();
    r.field("FJ", &BlushOnManager::FJ);
    r.field("btn_SCMain", &LevelBase::ingredientBar);
    r.field("SC_Second", &BlushOnManager::SC_Second);
    r.field("btn_SC", &BlushOnManager::btn_SC);
    r.field("Grander", &BlushOnManager::Grander).required();
    r.field("Bladder", &BlushOnManager::Bladder).required();
    r.field("img_Fruit", &BlushOnManager::img_Fruit);
    r.field("Fruit_Indica", &BlushOnManager::Fruit_Indica);
    r.field("Sp_Select", &LevelBase::selectSprite);
    r.field("Sp_Deselect", &LevelBase::deselectSprite);
    r.field("Grader_btn", &BlushOnManager::Grader_btn).required();
    r.field("Next_btn", &BlushOnManager::Next_btn).required();
    r.field("CoconutCream", &BlushOnManager::CoconutCream).required();
    r.field("MedicalSyrup", &BlushOnManager::MedicalSyrup).required();
    r.field("Powder_Cup_Ob", &BlushOnManager::Powder_Cup_Ob).required();
    r.field("Ingredents", &BlushOnManager::Ingredents);
    r.field("Ph2_Next_btn", &BlushOnManager::Ph2_Next_btn).required();
    r.field("Ph3img_lower_Juice", &BlushOnManager::Ph3img_lower_Juice);
    r.field("Ph3img_Upper_Juice", &BlushOnManager::Ph3img_Upper_Juice);
    r.field("C_Particles", &BlushOnManager::C_Particles);
    r.field("img_Tiny_layer", &BlushOnManager::img_Tiny_layer);
    r.field("Ph3img_Tiny_layer", &BlushOnManager::Ph3img_Tiny_layer);
    r.field("Sp_Tiny_layer", &BlushOnManager::Sp_Tiny_layer);
    r.field("img_Dropping_layer", &BlushOnManager::img_Dropping_layer);
    r.field("Sp_Dropping_Layer", &BlushOnManager::Sp_Dropping_Layer);
    r.field("img_bowl_layer", &BlushOnManager::img_bowl_layer);
    r.field("Sp_bowl_layer", &BlushOnManager::Sp_bowl_layer);
    r.field("Ph3_Next_btn", &BlushOnManager::Ph3_Next_btn).required();
    r.field("Tiny_Ob", &BlushOnManager::Tiny_Ob).required();
    r.field("img_blush", &BlushOnManager::img_blush);
    r.field("img_BlushFilter", &BlushOnManager::img_BlushFilter);
    r.field("Sp_blush", &BlushOnManager::Sp_blush);
    r.field("SC_Tiny", &BlushOnManager::SC_Tiny).required();
    r.field("img_Tiny", &BlushOnManager::img_Tiny);
    r.field("img_Tiny2", &BlushOnManager::img_Tiny2);
    r.field("Sp_Tiny", &BlushOnManager::Sp_Tiny);
    r.field("Ob_Bowl", &BlushOnManager::Ob_Bowl).required();
    r.field("SCTiny_Indica", &BlushOnManager::SCTiny_Indica);
    r.field("Tiny_Indica", &BlushOnManager::Tiny_Indica);
    r.field("btn_Tiny", &BlushOnManager::btn_Tiny);
    r.operation("FruitbtnOnclick", &BlushOnManager::FruitbtnOnclick);
    r.operation("MainSC", &BlushOnManager::MainSC);
    r.operation("GraderbtnOnClick", &BlushOnManager::GraderbtnOnClick);
    r.operation("TinySelection", &BlushOnManager::TinySelection);
    r.operation("btnOnClick", &BlushOnManager::btnOnClick);
    // The operations above are those this class defines itself; the level base adds its own
    // through this call.
    reflectLevelOperations(r);
}

ATELIER_REGISTER(BlushOnManager)

}  // namespace game

/*
 * Runs the lipstick level's steps and its phase switching. A colour choice is stored in
 * CarryonIndex and painted on the pictures that depend on it; the carry-on is then armed, broken
 * and followed by the pan's slide to the candle, whose completion callback brings in the candle
 * and the bar. Later operations tick off steps, reveal the next tool, open the tin and copy the
 * character. Each step is a named operation called from outside, so the order of play rests with
 * the callers.
 */
#include "levels/lipstick_making_manager.h"

#include "interaction/choice_groups.h"
#include "interaction/my_drag_script.h"
#include "platform/core/engine.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "shell/level_manager.h"
#include "stations/station_kit.h"

namespace game {

// Names the object, the list and the colour in one message. For "Sp_Lips" with CarryonIndex 4 it
// ends in "Sp_Lips has no entry for colour 4".
void LipstickMakingManager::reportMissingColour(const char* field) const {
    engine::log().designerError("LipstickMakingManager on " + gameObject().path() + ": " + field +
                                " has no entry for colour " + std::to_string(CarryonIndex));
}

// Does nothing for a null image, and keeps the old picture when the list has no entry for the
// colour. The field name is passed along so that a failed lookup can be traced to its list.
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
    // Comes ahead of every showSprite call, because the lookup takes no index and relies on this
    // stored one.
    CarryonIndex = i;
    kit::spark();

    if (img_Carryon) img_Carryon->gameObject().setActive(true);
    showSprite(img_Carryon.get(), Sp_Carryon, "Sp_Carryon", true);
    showSprite(img_Carryon_back.get(), Sp_CarryonB, "Sp_CarryonB", true);
    showSprite(img_Carryon_front.get(), Sp_Carryon_front, "Sp_Carryon_front", true);

    // The melting layer, the bowl layer and both tin layers draw from the same list, so the
    // mixture looks alike wherever it is poured. They are not resized, so their layout stays as
    // set.
    for (auto* layer :
         {img_MeltingLayer.get(), img_bowl_Layer.get(), img_Tin_Layer.get(), img_Tin2_Layer.get()})
        showSprite(layer, Sp_MeltingLayer, "Sp_MeltingLayer", false);

    kit::setActive(SC_Carryon_Indica.get(), false);
    kit::setActive(Carryonnxt.get(), true);

    showSprite(img_Buds.get(), Sp_Buds, "Sp_Buds", true);
    for (auto* lips : {img_Lips.get(), img_lipsfilter.get(), img_lipsCom.get()})
        showSprite(lips, Sp_Lips, "Sp_Lips", true);

    // Passing -1 chooses no group, which clears the marks before the chosen group is marked
    // further down.
    markChoice(btn_Carryon, -1, Sp_Select, Sp_Deselect);
    for (const auto& group : btn_Carryon)
        for (const auto& button : group.btn)
            if (button)
                if (auto* image = button->gameObject().getComponent<engine::Image>())
                    image->SetNativeSize();
    // Guards the index used on the next line. The colour has already been stored and the pictures
    // repainted, so a bad index skips just the marking and the "In" tween.
    if (i < 0 || i >= static_cast<int>(btn_Carryon.size())) return;
    for (const auto& button : btn_Carryon[static_cast<size_t>(i)].btn) {
        if (!button) continue;
        if (auto* image = button->gameObject().getComponent<engine::Image>())
            image->sprite = Sp_Select;
        engine::DesignerTween::Restart(button->gameObject(), "In");
    }
}

// Closes the choice: the list plays its "Out" tween, the next button hides, and the carry-on
// becomes a button that CarryonBreak later switches off.
void LipstickMakingManager::nxtCarryonSelection() {
    kit::sound(0);
    if (SC_Carryon) engine::DesignerTween::Restart(SC_Carryon->gameObject(), "Out");
    kit::setActive(CarryonBreakIndica.get(), true);
    if (img_Carryon)
        if (auto* button = img_Carryon->gameObject().getComponent<engine::Button>())
            button->setEnabled(true);
    kit::setActive(Carryonnxt.get(), false);
}

void LipstickMakingManager::CarryonBreak() {
    kit::setActive(CarryonBreakIndica.get(), false);
    if (img_Carryon) {
        // Disables the components and leaves the object active; the whole picture vanishes and its
        // button cannot fire twice while the back and front pieces take over.
        img_Carryon->setEnabled(false);
        if (auto* button = img_Carryon->gameObject().getComponent<engine::Button>())
            button->setEnabled(false);
    }
    if (img_Carryon_back) img_Carryon_back->gameObject().setActive(true);
    if (img_Carryon_front) img_Carryon_front->gameObject().setActive(true);
    kit::sound(10);

    if (!Pan) return;
    // The tween finishes long after this method returns, so the callback holds a Ref to the level
    // and tests it instead of capturing a bare this.
    engine::Ref<LipstickMakingManager> self(this);
    // The move waits 0.5 s and lasts 1 s, so the candle and bar appear 1.5 s after the break. The
    // pan's drag script is enabled at that point, which keeps the player from pulling against the
    // slide.
    kit::moveTo(*Pan, T_Pan.get(), 1.0f).SetDelay(0.5f).OnComplete([self] {
        if (!self) return;
        kit::setActive(self->Ob_Candle.get(), true);
        kit::setActive(self->Bar.get(), true);
        kit::restart(self->Ob_Candle.get(), "In");
        if (self->Pan)
            if (auto* drag = self->Pan->getComponent<MyDragScript>()) drag->setEnabled(true);
    });
}

void LipstickMakingManager::CarryonComp() {
    // The size check guards the tick alone. With a single entry in Mainbtn, this method ticks it,
    // while LipstickComp skips its tick and still brings the honey.
    if (!Mainbtn.empty()) kit::tick(Mainbtn[0].get(), Sp_Select);
    kit::setActive(ob_Gylcerin.get(), true);
    kit::restart(ob_Gylcerin.get(), "In");
}

void LipstickMakingManager::LipstickComp() {
    if (Mainbtn.size() > 1) kit::tick(Mainbtn[1].get(), Sp_Select);
    kit::setActive(ob_honey.get(), true);
    kit::restart(ob_honey.get(), "In");
}

// Lets the pour begin: the tin child's trigger can now respond and the bowl can be dragged to it.
// Hiding the lid button also ends its use, and the hint moves from the lid to the tin.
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

// Relies on the caller having checked Ob_Character. The copy is activated explicitly, so the
// original may be kept inactive as a template. A null parent or place skips that step and leaves
// the copy where it was made.
void LipstickMakingManager::placeCopy(engine::Transform* parent, engine::Transform* place,
                                      float scale) {
    engine::GameObject& copy = engine::GameObject::instantiate(*Ob_Character);
    copy.setActive(true);
    if (parent) copy.transform().setParent(parent, true);
    engine::DOScale(copy.transform(), scale, 0.0f);
    if (place) engine::DOMove(copy.transform(), place->position(), 0.0f);
}

void LipstickMakingManager::InsCharater() {
    // Checked once here for both placeCopy calls, which dereference it.
    if (!Ob_Character) {
        engine::log().designerError("LipstickMakingManager on " + gameObject().path() +
                                    " has no Ob_Character");
        return;
    }
    placeCopy(T_Filter.get(), T_Character.get(), 0.47f);
    placeCopy(T2_Com_Charater.get(), T_Com_Charater.get(), 0.53f);
}

// Switches every phase off and then one on, so phases never overlap. With three phases, 0 to 2 are
// accepted; 3 or -1 logs an error and leaves them all hidden.
void LipstickMakingManager::PhaseChange(int i) {
    kit::sound(0);
    if (LevelManager* frame = LevelManager::instance()) frame->Blink();
    for (const auto& phase : Phasees) kit::setActive(phase.get(), false);
    if (i >= 0 && i < static_cast<int>(Phasees.size()))
        kit::setActive(Phasees[static_cast<size_t>(i)].get(), true);
    else
        engine::log().designerError("LipstickMakingManager on " + gameObject().path() +
                                    ": no phase " + std::to_string(i));
}

void LipstickMakingManager::btnSound() {
    kit::sound(0);
}

// Ties each member to the name by which data fills it or a caller invokes it. Renaming a string
// breaks that link even though the code still compiles, so the odd spellings have to stay.
void LipstickMakingManager::reflect(engine::Reflector<LipstickMakingManager>& r) {
    using L = LipstickMakingManager;
    r.field("Phasees", &L::Phasees);
    r.field("C_Partilces", &L::C_Partilces);
    r.field("CarryonIndex", &L::CarryonIndex);
    r.field("img_Carryon", &L::img_Carryon);
    r.field("Sp_Carryon", &L::Sp_Carryon);
    r.field("img_Carryon_back", &L::img_Carryon_back);
    r.field("Sp_CarryonB", &L::Sp_CarryonB);
    r.field("img_Carryon_front", &L::img_Carryon_front);
    r.field("Sp_Carryon_front", &L::Sp_Carryon_front);
    r.field("img_MeltingLayer", &L::img_MeltingLayer);
    r.field("Sp_MeltingLayer", &L::Sp_MeltingLayer);
    r.field("SC_Carryon_Indica", &L::SC_Carryon_Indica);
    r.field("Carryonnxt", &L::Carryonnxt);
    r.field("CarryonBreakIndica", &L::CarryonBreakIndica);
    r.field("Pan", &L::Pan);
    r.field("T_Pan", &L::T_Pan);
    r.field("Ob_Candle", &L::Ob_Candle);
    r.field("Bar", &L::Bar);
    r.field("SC_Carryon", &L::SC_Carryon);
    r.field("ob_Bowl", &L::ob_Bowl);
    r.field("btn_Carryon", &L::btn_Carryon);
    r.field("Sp_Select", &L::Sp_Select);
    r.field("Sp_Deselect", &L::Sp_Deselect);
    r.field("ob_Gylcerin", &L::ob_Gylcerin);
    r.field("ob_honey", &L::ob_honey);
    r.field("Tool_Indica", &L::Tool_Indica);
    r.field("hony_Indica", &L::hony_Indica);
    r.field("Mainbtn", &L::Mainbtn);
    r.field("Ob_Tin", &L::Ob_Tin);
    r.field("Mixturebowl", &L::Mixturebowl);
    r.field("Ingredents", &L::Ingredents);
    r.field("btn_lid", &L::btn_lid);
    r.field("Lid_Btn_Indic", &L::Lid_Btn_Indic);
    r.field("TinIndica", &L::TinIndica);
    r.field("TinChild", &L::TinChild);
    r.field("Ph1Nxt", &L::Ph1Nxt);
    r.field("Ph2Nxt", &L::Ph2Nxt);
    r.field("img_bowl_Layer", &L::img_bowl_Layer);
    r.field("img_Tin_Layer", &L::img_Tin_Layer);
    r.field("img_Tin2_Layer", &L::img_Tin2_Layer);
    r.field("Ob_CottonBud", &L::Ob_CottonBud);
    r.field("img_Buds", &L::img_Buds);
    r.field("Sp_Buds", &L::Sp_Buds);
    r.field("img_Lips", &L::img_Lips);
    r.field("Sp_Lips", &L::Sp_Lips);
    r.field("img_lipsfilter", &L::img_lipsfilter);
    r.field("img_lipsCom", &L::img_lipsCom);
    r.field("Ob_Character", &L::Ob_Character);
    r.field("T_Filter", &L::T_Filter);
    r.field("T_Character", &L::T_Character);
    r.field("T2_Com_Charater", &L::T2_Com_Charater);
    r.field("T_Com_Charater", &L::T_Com_Charater);
    r.operation("CarryonSelection", &L::CarryonSelection);
    r.operation("nxtCarryonSelection", &L::nxtCarryonSelection);
    r.operation("CarryonBreak", &L::CarryonBreak);
    r.operation("CarryonComp", &L::CarryonComp);
    r.operation("LipstickComp", &L::LipstickComp);
    r.operation("lidbtnOnPh1", &L::lidbtnOnPh1);
    r.operation("InsCharater", &L::InsCharater);
    r.operation("PhaseChange", &L::PhaseChange);
    r.operation("btnSound", &L::btnSound);
}

ATELIER_REGISTER(LipstickMakingManager)

}  // namespace game

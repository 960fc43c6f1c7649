/*
 * Turns the player's two picks, a colour and a compact, into the look of the whole eye-shadow
 * level. CarryonSelection sends one index through a set of parallel sprite and colour lists, so
 * entry i of each list has to belong to the same colour. TinySelection does the same for the
 * compact and then lets the bowl be dragged. Both paint through showChoice, which leaves a picture
 * as it was when the lookup finds nothing. The reflect table at the end gives the fields and
 * button operations their outside names.
 */
#include "levels/eye_shadow/eys_shade_making.h"

#include "interaction/my_drag_script.h"
#include "platform/data/reflection.h"
#include "platform/tween/designer_tween.h"
#include "stations/station_kit.h"

namespace game {

// Goes back to colour 0, so a value put in the reflected CarryonIndex before Start does not
// survive it. No picture is repainted here; that waits for the first CarryonSelection.
void EysShadeMaking::Start() {
    CarryonIndex = 0;
}

// The field name travels with the index to forChoice, and a null result leaves the old sprite in
// place. With `native` the image also takes the new sprite's own size; without it the image keeps
// the size it already has.
bool EysShadeMaking::showChoice(engine::Image* image, const std::vector<engine::Sprite>& list,
                                int index, const char* field, bool native) {
    if (!image) return false;
    const engine::Sprite* sprite = forChoice(list, index, field);
    if (!sprite) return false;
    image->sprite = *sprite;
    if (native) image->SetNativeSize();
    return true;
}

// An unset system or a colour list without entry i leaves the particles with their former colour.
void EysShadeMaking::colourParticles(engine::ParticleSystem* particles, int i) {
    if (!particles) return;
    if (const glm::vec4* colour = forChoice(C_Carryon, i, "C_Carryon"))
        particles->setStartColor(*colour);
}

// Every coloured picture and particle of the level follows the chosen colour;
// choosing again before grating simply repaints them.
void EysShadeMaking::CarryonSelection(int i) {
    kit::sound(0);
    markChoice(btn_Carryon, i);
    kit::setActive(Ob_Carryon_Indica.get(), false);
    // Stored as given, even if some list has no entry for it; each lookup below deals with its own
    // miss, so one short list does not stop the other pictures from changing.
    CarryonIndex = i;

    // The piece comes in afresh with every choice.
    if (Ob_Carryon) {
        Ob_Carryon->setActive(true);
        showChoice(Ob_Carryon->getComponent<engine::Image>(), Sp_Carryon, i, "Sp_Carryon", true);
    }
    showChoice(img_Carryon_powder.get(), Sp_Carryonpowder, i, "Sp_Carryonpowder", true);
    kit::restart(Ob_Carryon.get(), "In");
    colourParticles(CarryOn_P.get(), i);

    // The grater comes in once: later choices only play its "In" on.
    kit::setActive(Grater.get(), true);
    if (Grater) engine::DesignerTween::Play(*Grater, "In");
    kit::setActive(Carryon_SC_Indica.get(), false);

    // Both layer pictures read Sp_Tiny_layer at the same index, so they cannot show different
    // colours after a successful choice.
    showChoice(img_Tiny_layer.get(), Sp_Tiny_layer, i, "Sp_Tiny_layer", true);
    colourParticles(P_Bowl.get(), i);
    showChoice(img_Tiny_layer2.get(), Sp_Tiny_layer, i, "Sp_Tiny_layer", true);

    // Native sizing is off from here on: the eye, bud and closed-eye pictures must keep the size
    // they have in the scene, whatever the size of the new sprite.
    showChoice(img_LeftEye.get(), Sp_Eye, i, "Sp_Eye", false);
    showChoice(img_RightEye.get(), Sp_Eye, i, "Sp_Eye", false);
    // These two views are switched on even when Sp_Eye has no entry i; they then appear with the
    // sprite they had before.
    for (engine::Image* view : {img_EyeShadeFilter.get(), img_EyeShadeComple.get()}) {
        if (view) view->gameObject().setActive(true);
        showChoice(view, Sp_Eye, i, "Sp_Eye", false);
    }
    showChoice(img_CuttonBud.get(), Sp_CuttonBud, i, "Sp_CuttonBud", false);

    kit::spark();
    for (const auto& closed : CloseEyes)
        showChoice(closed.get(), Sp_CloseEyes, i, "Sp_CloseEyes", false);
}

// May run again for another compact: both pictures are repainted and the entrance restarts. The
// index is not stored in this method, unlike the colour's.
void EysShadeMaking::TinySelection(int i) {
    kit::sound(0);
    markChoice(btn_Tiny, i);
    showChoice(img_Tiny.get(), Sp_Tiny, i, "Sp_Tiny", true);
    showChoice(img_Tiny2.get(), Sp_Tiny, i, "Sp_Tiny", true);

    kit::setActive(SCTiny_Indica.get(), false);
    kit::setActive(Ob_Tiny_indica.get(), false);
    kit::setActive(Tiny_Ob.get(), true);
    kit::restart(Tiny_Ob.get(), "In");
    // Dragging is enabled last, after the compact that receives the pour has been switched on. A
    // bowl without a MyDragScript is passed over.
    if (Ob_Bowl)
        if (auto* drag = Ob_Bowl->getComponent<MyDragScript>()) drag->setEnabled(true);
}

void EysShadeMaking::btnSound() {
    kit::sound(4);
}

// Each string is the outside name and the member pointer the C++ side, so a member can be renamed
// freely, but changing a string cuts off data that uses the old one.
void EysShadeMaking::reflect(engine::Reflector<EysShadeMaking>& r) {
    using E = EysShadeMaking;
    // Base-class members get their outside names per level: this one says "Phases", while face
    // mask one calls the same member "Phasees".
    r.field("Phases", &LevelBase::phases);
    r.field("ESMMixture", &E::ESMMixture);
    r.field("btn_SCMain", &LevelBase::ingredientBar);
    r.field("Sp_Select", &LevelBase::selectSprite);
    r.field("Sp_Deselect", &LevelBase::deselectSprite);
    r.field("SC_Carryon", &E::SC_Carryon).required();
    r.field("btn_Carryon", &E::btn_Carryon);
    r.field("Ob_Carryon", &E::Ob_Carryon).required();
    r.field("Ob_Carryon_Indica", &E::Ob_Carryon_Indica);
    r.field("Carryon_SC_Indica", &E::Carryon_SC_Indica);
    // The sprite lists are not marked required; a list that is too short shows up at choice time,
    // when showChoice returns false.
    r.field("Sp_Carryon", &E::Sp_Carryon);
    r.field("img_Carryon_powder", &E::img_Carryon_powder).required();
    r.field("Sp_Carryonpowder", &E::Sp_Carryonpowder);
    r.field("Grater", &E::Grater).required();
    r.field("CarryonIndex", &E::CarryonIndex);
    r.field("C_Carryon", &E::C_Carryon);
    r.field("CarryOn_P", &E::CarryOn_P).required();
    r.field("P_Bowl", &E::P_Bowl).required();
    r.field("Ob_Gylcerin", &E::Ob_Gylcerin).required();
    r.field("Ob_Gylcerin_Indica", &E::Ob_Gylcerin_Indica).required();
    r.field("Ob_HoneyPot", &E::Ob_HoneyPot).required();
    r.field("Ob_HoneyPot_indica", &E::Ob_HoneyPot_indica).required();
    r.field("Ob_Glitter", &E::Ob_Glitter).required();
    r.field("Ob_Glitter_indica", &E::Ob_Glitter_indica).required();
    r.field("Ingredents", &E::Ingredents).required();
    r.field("Tiny_Ob", &E::Tiny_Ob).required();
    r.field("img_Tiny_layer", &E::img_Tiny_layer).required();
    r.field("img_Tiny_layer2", &E::img_Tiny_layer2).required();
    r.field("Sp_Tiny_layer", &E::Sp_Tiny_layer);
    r.field("Ob_Tiny_indica", &E::Ob_Tiny_indica).required();
    r.field("btn_Tiny", &E::btn_Tiny);
    r.field("SC_Tiny", &E::SC_Tiny).required();
    r.field("img_Tiny", &E::img_Tiny).required();
    r.field("img_Tiny2", &E::img_Tiny2).required();
    r.field("Sp_Tiny", &E::Sp_Tiny);
    r.field("Ob_Bowl", &E::Ob_Bowl).required();
    r.field("Ph1nxt_btn_ob", &E::Ph1nxt_btn_ob).required();
    r.field("Ph2nxt_btn_ob", &E::Ph2nxt_btn_ob).required();
    r.field("SCTiny_Indica", &E::SCTiny_Indica);
    r.field("img_LeftEye", &E::img_LeftEye).required();
    r.field("img_RightEye", &E::img_RightEye).required();
    r.field("Sp_Eye", &E::Sp_Eye);
    r.field("img_EyeShadeFilter", &E::img_EyeShadeFilter);
    r.field("img_EyeShadeComple", &E::img_EyeShadeComple);
    r.field("img_CuttonBud", &E::img_CuttonBud).required();
    r.field("Sp_CuttonBud", &E::Sp_CuttonBud);
    r.field("CloseEyes", &E::CloseEyes);
    r.field("Sp_CloseEyes", &E::Sp_CloseEyes);
    r.operation("CarryonSelection", &E::CarryonSelection);
    r.operation("TinySelection", &E::TinySelection);
    r.operation("PhaseChange", &LevelBase::PhaseChange);
    r.operation("btnSound", &E::btnSound);
}

ATELIER_REGISTER(EysShadeMaking)

}  // namespace game

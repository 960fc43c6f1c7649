/*
 * Turns one fruit choice into everything the level shows for it. SelectionFruits() stores the
 * index, then dresses the masks, colours the particles, brings in the matching fruit and marks the
 * choice buttons. The stored `Fruits_index` is what fruitInMachine() later looks up, so both sides
 * follow the latest choice. Per-choice lists go through forChoice(), which reports a missing entry
 * and falls back to the first one.
 */
#include "levels/face_mask_two/face_mask2_manager.h"

#include "interaction/my_drag_script.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {

// A null `sprite` keeps the current picture, and `native` still resizes the image to it.
void showSprite(engine::Image* image, const engine::Sprite* sprite, bool native) {
    if (!image) return;
    if (sprite) image->sprite = *sprite;
    if (native) image->SetNativeSize();
}

}  // namespace

void FaceMask2Manager::Start() {
    // Overrides whatever value the reflected `Fruits_index` field was given, so the level starts
    // on the first fruit.
    Fruits_index = 0;
}

// Null has two sources: an empty list, or an entry that exists but was left unset.
engine::Image* FaceMask2Manager::fruitInMachine() const {
    const auto* image = forChoice(img_fruits_InMachine, Fruits_index, "img_fruits_InMachine");
    return image ? image->get() : nullptr;
}

void FaceMask2Manager::SelectionFruits(int i) {
    kit::sound(0);
    // Stored before the rest, since fruitInMachine() depends on it.
    Fruits_index = i;
    dressMasks(i);
    if (Fruits_Particles)
        if (const glm::vec4* colour = forChoice(C_FruitsParticles, i, "C_FruitsParticles"))
            Fruits_Particles->setStartColor(*colour);
    bringFruit(i);
    kit::spark();
    kit::setActive(btn_S_indica.get(), false);

    markChoice(btn_S, i);
    // markChoice() has already cleared the marks for an index outside the list, and such an index
    // has no buttons to animate. With three groups, `i` = 3 stops here, while `i` = 2 restarts
    // "In" on the last group's buttons.
    if (i < 0 || i >= static_cast<int>(btn_S.size())) return;
    for (const auto& button : btn_S[static_cast<size_t>(i)].btn)
        if (button) engine::DesignerTween::Restart(button->gameObject(), "In");
}

// The machine's mask and the mask of the second phase always show the same
// fruit's look.
void FaceMask2Manager::dressMasks(int i) {
    // One lookup serves both masks, so a missing entry is reported once and both get the same
    // fallback.
    const engine::Sprite* mask = forChoice(Sp_FaceMask, i, "Sp_FaceMask");
    showSprite(img_FaceMask.get(), mask, false);
    showSprite(Img_FaceMask2.get(), mask, true);
    // No sprite is passed: `img_Mask` keeps its picture and is only set to its native size.
    showSprite(img_Mask.get(), nullptr, true);
    showSprite(img_FoldedMask.get(), forChoice(Sp_FoldedMask, i, "Sp_FoldedMask"), false);
}

// Only the chosen fruit comes in. It arrives out of play: its "In" puts it
// back in the player's hand when it has landed.
void FaceMask2Manager::bringFruit(int i) {
    // The whole list is hidden first, so changing the choice leaves no earlier fruit on screen.
    for (const auto& fruit : img_fruits)
        if (fruit) fruit->gameObject().setActive(false);
    kit::setActive(Ob_Fruits_Indica.get(), false);
    const auto* chosen = forChoice(img_fruits, i, "img_fruits");
    // The first test covers an empty list, the second an entry without an image.
    if (!chosen || !*chosen) return;
    engine::GameObject& fruit = (*chosen)->gameObject();
    // Taken out of play while still inactive, so the fruit cannot be used before its "In" has run.
    kit::setToolInPlay(fruit, false, false);
    fruit.setActive(true);
    engine::DesignerTween::Restart(fruit, "In");
}

void FaceMask2Manager::reflect(engine::Reflector<FaceMask2Manager>& r) {
    using F = FaceMask2Manager;
    r.field("Phasees", &LevelBase::phases);
    r.field("MB", &F::MB).required();
    r.field("btn_S", &F::btn_S);
    r.field("btn_S_indica", &F::btn_S_indica);
    r.field("img_fruits", &F::img_fruits);
    r.field("img_fruits_InMachine", &F::img_fruits_InMachine);
    r.field("Fruits_index", &F::Fruits_index);
    r.field("Sp_Select", &LevelBase::selectSprite);
    r.field("Sp_Deselect", &LevelBase::deselectSprite);
    r.field("img_FaceMask", &F::img_FaceMask).required();
    r.field("Sp_FaceMask", &F::Sp_FaceMask);
    r.field("Ob_Fruits_Indica", &F::Ob_Fruits_Indica);
    r.field("Fruits_Particles", &F::Fruits_Particles);
    r.field("C_FruitsParticles", &F::C_FruitsParticles);
    r.field("Ph1Nxtbtn", &F::Ph1Nxtbtn).required();
    r.field("Img_FaceMask2", &F::Img_FaceMask2).required();
    r.field("img_Mask", &F::img_Mask);
    r.field("Sp_mask", &F::Sp_mask);
    r.field("img_FoldedMask", &F::img_FoldedMask).required();
    r.field("Sp_FoldedMask", &F::Sp_FoldedMask);
    r.field("Ph2Nxtbtn", &F::Ph2Nxtbtn).required();
    r.field("Instruction_txt", &F::Instruction_txt);
    r.field("Instruction_Ob", &F::Instruction_Ob);
    reflectLevelOperations(r);
    r.operation("SelectionFruits", &F::SelectionFruits);
}

ATELIER_REGISTER(FaceMask2Manager)

}  // namespace game

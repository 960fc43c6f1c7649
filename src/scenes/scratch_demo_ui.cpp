/*
 * Drives a scratch card and decides when enough of it has been rubbed. Start listens to the
 * progress source and sets the mode through OnDropdown, which leaves the card's set-up to a
 * delayed wait(). Each progress report is then stored by OnEraseProgress and tested against the
 * face mask or lips threshold. isDon lets one completion through, until ChangeColor clears it.
 */
#include "scenes/scratch_demo_ui.h"

#include <cstdio>

#include "interaction/my_drag_script.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace game {

namespace {
// %g drops trailing zeros, so a half gives "0.5"; at six significant digits the text fits easily
// in 32 characters.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
}  // namespace

void ScratchDemoUI::Start() {
    if (EraseProgress) {
        engine::Ref<ScratchDemoUI> self(this);
        EraseProgress->OnProgress.addListener([self](float p) {
            if (self) self->OnEraseProgress(p);
        });
    } else {
        engine::log().designerError("ScratchDemoUI on " + gameObject().path() +
                                    " has no EraseProgress");
    }
    // Erase goes in as 0 and any other mode as 1; OnDropdown casts the number back to a
    // ScratchMode.
    OnDropdown(SelectMode != engine::ScratchMode::Erase ? 1 : 0);
    engine::log().info("Demo UI");
}

void ScratchDemoUI::OnDropdown(int id) {
    ProgressText = 0.0f;
    SelectMode = static_cast<engine::ScratchMode>(id);
    engine::log().info(number(ProgressText));
    if (CardManager) {
        CardManager->SetMode(SelectMode);
        CardManager->SetInputEnabled(false);
    }
    Invoke([this] { wait(); }, 0.001f);
}

// Sets the card to the start of its mode, the opposite of where finishPicture takes it: Restore
// starts filled and ends cleared, Erase starts cleared and ends filled.
void ScratchDemoUI::wait() {
    if (!Card || !CardManager) {
        engine::log().designerError("ScratchDemoUI on " + gameObject().path() +
                                    " needs Card and CardManager");
        return;
    }
    Card->SetResetAllowed(true);
    if (SelectMode == engine::ScratchMode::Restore) {
        Card->SetBrushScale({1.0f, 1.0f});
        CardManager->FillInstantly();
    } else {
        Card->SetBrushScale({0.9f, 0.9f});
        CardManager->ClearInstantly();
    }
    Card->setEnabled(false);
}

void ScratchDemoUI::OnEraseProgress(float progress) {
    // Restore works down from a filled card, so the share is turned round: a report of 0.3 becomes
    // 0.7 done.
    ProgressText = SelectMode == engine::ScratchMode::Restore ? 1.0f - progress : progress;
    testCompletion();
}

void ScratchDemoUI::testCompletion() {
    if (isDon) return;
    // The face mask is tested first; the lips get their turn when there is no face mask or its
    // threshold is not reached.
    if (FMM1 && ProgressText >= kFaceMaskDone)
        completeFaceMask();
    else if (LMM && ProgressText >= kLipsDone)
        completeLips();
}

// FMM1 is used unchecked here, so this must be reached only through testCompletion, which has
// tested it.
void ScratchDemoUI::completeFaceMask() {
    // Set before anything else, so a progress report that arrives while the card is cleared below
    // cannot complete it a second time.
    isDon = true;
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Spark)
        frame->P_Spark->play();
    engine::log().info("Completed");
    if (FMM1->Ob_brush) engine::DesignerTween::Restart(*FMM1->Ob_brush, "Out");
    if (FMM1->Ob_Timer) {
        FMM1->Ob_Timer->setActive(true);
        engine::DesignerTween::Restart(*FMM1->Ob_Timer, "In");
    }
    FMM1->WatchFun();
    if (CardManager) CardManager->ClearInstantly();
}

// The bud leaves the player's hand still over the lips, so its rubbing loop
// is stopped here; the uncounted rim is coloured in with the rest.
void ScratchDemoUI::completeLips() {
    isDon = true;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayToolSound(0, false);
    finishPicture();
    if (engine::GameObject* bud = LMM->Ob_CottonBud.get()) {
        // The drag script goes off before the exit tween, so the player's hand and the tween do
        // not both move the bud.
        if (auto* drag = bud->getComponent<MyDragScript>()) drag->setEnabled(false);
        engine::DesignerTween::Restart(*bud, "Out");
    }
    if (LMM->Ph2Nxt) LMM->Ph2Nxt->setActive(true);
    // The designer keeps the hint over the lips as the first child's first child.
    engine::Transform* holder = transform().child(0);
    engine::Transform* hint = holder ? holder->child(0) : nullptr;
    if (hint)
        hint->gameObject().setActive(false);
    else
        engine::log().designerError("ScratchDemoUI on " + gameObject().path() +
                                    " has no hint under its first child");
}

// Erasing reveals the colour beneath, restoring brings the coloured picture
// back: either way the rest of the card goes the way the player was rubbing.
void ScratchDemoUI::finishPicture() {
    if (!CardManager) return;
    if (SelectMode == engine::ScratchMode::Erase)
        CardManager->FillInstantly();
    else
        CardManager->ClearInstantly();
}

// Fills the card and arms the completion test again. The fill comes first, so after a completion
// any progress reported during it is still ignored.
void ScratchDemoUI::ChangeColor() {
    if (CardManager) CardManager->FillInstantly();
    isDon = false;
}

void ScratchDemoUI::ResetInput() {
    if (Card) Card->SetResetAllowed(true);
}

void ScratchDemoUI::reflect(engine::Reflector<ScratchDemoUI>& r) {
    r.field("CardManager", &ScratchDemoUI::CardManager);
    r.field("Card", &ScratchDemoUI::Card);
    r.field("EraseProgress", &ScratchDemoUI::EraseProgress);
    r.field("SelectMode", &ScratchDemoUI::SelectMode);
    r.field("FMM1", &ScratchDemoUI::FMM1);
    r.field("LMM", &ScratchDemoUI::LMM);
    r.operation("OnDropdown", &ScratchDemoUI::OnDropdown);
    r.operation("ChangeColor", &ScratchDemoUI::ChangeColor);
    r.operation("ResetInput", &ScratchDemoUI::ResetInput);
    r.operation("OnEraseProgress", &ScratchDemoUI::OnEraseProgress);
}

ATELIER_REGISTER(ScratchDemoUI)

}  // namespace game

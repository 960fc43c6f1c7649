#pragma once

#include "levels/level_base.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/erase_progress.h"
#include "platform/scratch/scratch_card.h"
#include "platform/scratch/scratch_card_manager.h"

namespace game {

// What the lips reveal needs of its level, a level script that derives from
// this and reflects these fields under its own names.
class LipstickRevealHost : public LevelBase {
  public:
    engine::Ref<engine::GameObject> Ob_CottonBud;  // the bud the player rubs with
    engine::Ref<engine::GameObject> Ph2Nxt;        // the phase's next button
};

// What the face-mask reveal needs of its level, a level script that derives
// from this, reflects these fields and starts its setting timer in WatchFun.
class FaceMaskRevealHost : public LevelBase {
  public:
    engine::Ref<engine::GameObject> Ob_brush;
    engine::Ref<engine::GameObject> Ob_Timer;
    virtual void WatchFun() = 0;
};

// Prepares a level's scratch surface (mode, brush, full or empty, input off,
// card off until the level's station switches it on), turns the surface's
// reports into one progress value and, at the level's threshold, plays the
// level's next step once. Exactly one of FMM1 and LMM is set.
class ScratchDemoUI : public engine::Behaviour {
  public:
    static constexpr float kFaceMaskDone = 0.8f;
    static constexpr float kLipsDone = 1.0f;

    engine::Ref<engine::ScratchCardManager> CardManager;
    engine::Ref<engine::ScratchCard> Card;
    engine::Ref<engine::EraseProgress> EraseProgress;
    engine::ScratchMode SelectMode = engine::ScratchMode::Erase;
    engine::Ref<FaceMaskRevealHost> FMM1;
    engine::Ref<LipstickRevealHost> LMM;

    float ProgressText = 0.0f;  // the reveal's progress, 0 to 1
    bool isDon = false;         // the completion step has run

    void Start() override;
    void OnDropdown(int id);
    void ChangeColor();
    void ResetInput();
    void OnEraseProgress(float progress);

    static void reflect(engine::Reflector<ScratchDemoUI>& r);

  private:
    void wait();
    void testCompletion();
    void completeFaceMask();
    void completeLips();
    // The rest of the card done at once, in the way the player was rubbing.
    void finishPicture();
};

}  // namespace game

#include "../platform/ui/ui_fixture.h"
#include "../shell/level_frame_fixture.h"
#include "interaction/my_drag_script.h"
#include "platform/fx/particle_system.h"
#include "platform/scratch/scratch_card_image.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "scenes/scratch_demo_ui.h"
#include "shell/level_manager.h"

using engine::ScratchMode;
using game::ScratchDemoUI;

namespace {

// Overrides nothing, so the host's own completion code runs and the tests look at its effects.
class FakeLipstickLevel : public game::LipstickRevealHost {};

// Counts the calls in place of the host's own WatchFun(), so a repeated completion can be seen.
class FakeFaceMaskLevel : public game::FaceMaskRevealHost {
  public:
    void WatchFun() override { ++watches; }
    int watches = 0;
};

// A level frame with its spark, a face with a 400 x 200 scratch card (no
// picture, so every cell counts), and the reveal with its hint under it.
struct RevealTest : test::UiFixture {
    RevealTest() {
        spark = test::addLevelFrame(scene()).P_Spark.get();

        face = &rect("Face", {400, 200});
        card = &face->addComponent<engine::ScratchCard>();
        card->CellSize = 20;
        card->BrushSize = 60;
        face->addComponent<engine::ScratchCardImage>();
        progress = &face->addComponent<engine::EraseProgress>();
        progress->Card = card;
        manager = &rect("CardManager", {1, 1}).addComponent<engine::ScratchCardManager>();
        manager->Card = card;

        bud = &rect("Bud", {60, 60}, {0, -500});
        bud->addComponent<engine::Image>();
        bud->addComponent<engine::CanvasGroup>();
        budDrag = &bud->addComponent<game::MyDragScript>();
        budDrag->canvas = &canvas;
        budDrag->ClampType = game::Clamping::NonClamp;
        auto& out = bud->addComponent<engine::DesignerTween>();
        out.id = "Out";
        out.kind = engine::DesignerTweenKind::Scale;
        out.to = {0, 0, 1, 1};
        // Left off so that the bud shrinks only when the completion plays this tween. It would
        // otherwise shrink at the start and prove nothing.
        out.autoplay = false;
        out.duration = 0.5f;

        next = &rect("Ph2Nxt", {100, 100}, {0, 700});
        next->setActive(false);

        revealObject = &rect("Reveal", {1, 1});
        // Kept inactive while it is wired up, so that Start doesn't run before a test has chosen
        // the level and mode.
        revealObject->setActive(false);
        GameObject& holder = rect("Holder", {1, 1}, {}, revealObject);
        hint = &rect("LipsHint", {1, 1}, {}, &holder);
        reveal = &revealObject->addComponent<ScratchDemoUI>();
        reveal->CardManager = manager;
        reveal->Card = card;
        reveal->EraseProgress = progress;
    }

    // Call either this or faceMaskLevel() before start(): the reveal needs its host and mode when
    // it starts.
    void lipstickLevel() {
        lips = &GameObject::create(scene(), "Lipstick").addComponent<FakeLipstickLevel>();
        lips->Ob_CottonBud = bud;
        lips->Ph2Nxt = next;
        reveal->LMM = lips;
        reveal->SelectMode = ScratchMode::Restore;
    }
    void faceMaskLevel() {
        mask = &GameObject::create(scene(), "FaceMask").addComponent<FakeFaceMaskLevel>();
        // The same bud object plays the brush here, so both levels share one set-up.
        mask->Ob_brush = bud;
        mask->Ob_Timer = &rect("Timer", {10, 10});
        mask->Ob_Timer->setActive(false);
        reveal->FMM1 = mask;
        reveal->SelectMode = ScratchMode::Erase;
    }
    void start() {
        revealObject->setActive(true);
        frames(2);  // Start, then the prepared surface a frame later
    }
    // The station hands the bud back: the face can be painted now.
    void rubWholeFace() {
        // The reveal leaves the card off after its start, and a disabled card would not take the
        // strokes.
        card->setEnabled(true);
        press(screenPoint(*face, {0.02f, 0.02f}));
        // Rows lie 0.2 of the height apart, which is 40 of 200 units and less than the BrushSize
        // of 60, so neighbouring strokes overlap. The loop ends with the row at 0.82; the two
        // moves after it cover the bottom edge.
        for (float y = 0.02f; y <= 1.0f; y += 0.2f) {
            moveTo(screenPoint(*face, {0.02f, y}));
            moveTo(screenPoint(*face, {0.98f, y}));
        }
        moveTo(screenPoint(*face, {0.98f, 0.98f}));
        moveTo(screenPoint(*face, {0.02f, 0.98f}));
        release(screenPoint(*face, {0.02f, 0.98f}));
        frames(1);
    }

    engine::ParticleSystem* spark = nullptr;
    GameObject* face = nullptr;
    engine::ScratchCard* card = nullptr;
    engine::EraseProgress* progress = nullptr;
    engine::ScratchCardManager* manager = nullptr;
    GameObject* bud = nullptr;
    game::MyDragScript* budDrag = nullptr;
    GameObject* next = nullptr;
    GameObject* revealObject = nullptr;
    GameObject* hint = nullptr;
    ScratchDemoUI* reveal = nullptr;
    FakeLipstickLevel* lips = nullptr;
    FakeFaceMaskLevel* mask = nullptr;
};

TEST_F(RevealTest, LipsStartHiddenWithTheCardOffAndInputOff) {
    lipstickLevel();
    start();
    // A share of 1 means everything is erased, so none of the lips show. That is why progress
    // reads 0 below.
    EXPECT_EQ(card->scratchedShare(), 1.0f);
    EXPECT_FALSE(card->enabled());
    EXPECT_FALSE(manager->InputEnabled);
    EXPECT_EQ(card->BrushScale, glm::vec2(1.0f));
    EXPECT_EQ(card->Mode, ScratchMode::Restore);
    EXPECT_EQ(reveal->ProgressText, 0.0f);
    EXPECT_TRUE(engine.log().contains("Demo UI"));
}

TEST_F(RevealTest, FaceMaskStartsClearWithTheSmallerBrush) {
    faceMaskLevel();
    start();
    EXPECT_EQ(card->scratchedShare(), 0.0f);
    EXPECT_EQ(card->BrushScale, glm::vec2(0.9f));
    EXPECT_EQ(card->Mode, ScratchMode::Erase);
    EXPECT_FALSE(card->enabled());
}

struct ThresholdCase {
    const char* name;
    bool lipstick;
    // In restore mode progress is one minus the erased share, so a report of 0.25 gives 0.75. In
    // erase mode it is the share itself. The lips need a full 1.0, while the mask is done from
    // 0.8.
    std::vector<float> reports;  // erased shares, in order
    float progress;              // ProgressText after the last
    int completions;
};

struct RevealThresholdTest : RevealTest, ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RevealThresholdTest, CompletionRunsOnceAtTheLevelsThreshold) {
    const ThresholdCase c = GetParam();
    c.lipstick ? lipstickLevel() : faceMaskLevel();
    start();
    for (float r : c.reports) reveal->OnEraseProgress(r);
    EXPECT_FLOAT_EQ(reveal->ProgressText, c.progress) << c.name;
    // The mask level counts calls, while for the lips this reads whether the next button is
    // showing, so a lips case expects 0 or 1.
    const int done = c.lipstick ? (next->activeSelf() ? 1 : 0) : mask->watches;
    EXPECT_EQ(done, c.completions) << c.name;
    EXPECT_EQ(reveal->isDon, c.completions > 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RevealThresholdTest,
    ::testing::Values(
        ThresholdCase{
            "restore: a quarter erased is three quarters revealed", true, {0.25f}, 0.75f, 0},
        ThresholdCase{"lips: almost all is not done", true, {0.5f, 0.01f}, 0.99f, 0},
        ThresholdCase{"lips: only a full reveal", true, {0.3f, 0.0f}, 1.0f, 1},
        ThresholdCase{"lips: once", true, {0.0f, 0.2f, 0.0f}, 1.0f, 1},
        ThresholdCase{"mask: 0.79 does nothing", false, {0.5f, 0.79f}, 0.79f, 0},
        ThresholdCase{"mask: at 0.8", false, {0.79f, 0.8f}, 0.8f, 1},
        ThresholdCase{"mask: once", false, {0.85f, 0.9f, 1.0f}, 1.0f, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RevealTest, RubbingTheWholeLipsFinishesThePhaseOnce) {
    lipstickLevel();
    start();
    rubWholeFace();
    EXPECT_EQ(card->scratchedShare(), 0.0f);
    EXPECT_EQ(reveal->ProgressText, 1.0f);
    EXPECT_TRUE(reveal->isDon);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(budDrag->enabled());
    frames(40);
    EXPECT_NEAR(bud->transform().localScale().x, 0.0f, 1e-4);  // its "Out" played

    // Hidden again by hand, so that a second completion would show up by switching it back on.
    next->setActive(false);
    rubWholeFace();
    EXPECT_FALSE(next->activeSelf());
}

TEST_F(RevealTest, PartRubbedLipsAreNotDone) {
    lipstickLevel();
    start();
    card->setEnabled(true);
    // One stroke through the middle covers about 320 x 60 of the 400 x 200 face, or 24 percent:
    // enough to pass 0.2 and far from done.
    press(screenPoint(*face, {0.1f, 0.5f}));
    moveTo(screenPoint(*face, {0.9f, 0.5f}));
    release(screenPoint(*face, {0.9f, 0.5f}));
    frames(1);
    EXPECT_GT(reveal->ProgressText, 0.2f);
    EXPECT_LT(reveal->ProgressText, 1.0f);
    EXPECT_FALSE(next->activeSelf());
}

TEST_F(RevealTest, FaceMaskCompletionSendsTheBrushOutAndStartsTheTimer) {
    faceMaskLevel();
    start();
    // Reported directly, since only the reaction at the threshold matters here and not the
    // rubbing.
    reveal->OnEraseProgress(0.8f);
    EXPECT_EQ(mask->watches, 1);
    EXPECT_TRUE(mask->Ob_Timer->activeSelf());
    EXPECT_TRUE(spark->isEmitting());
    EXPECT_TRUE(engine.log().contains("Completed"));
    EXPECT_EQ(card->scratchedShare(), 0.0f);  // cleared at once
}

TEST_F(RevealTest, ChangeColorRefillsAndAllowsANewCompletion) {
    faceMaskLevel();
    start();
    reveal->OnEraseProgress(0.9f);
    // Clears the done mark as well as refilling the card. Without that the next report would be
    // ignored, as in the "mask: once" case, and the count would stay at 1.
    reveal->ChangeColor();
    EXPECT_FALSE(reveal->isDon);
    EXPECT_EQ(card->scratchedShare(), 1.0f);
    reveal->OnEraseProgress(0.8f);
    EXPECT_EQ(mask->watches, 2);
}

}  // namespace

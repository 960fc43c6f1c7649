// The makeover's face care: each step takes its number of physics steps and
// opens the next; the cream spots go one by one; the second shower rinses.
#include <functional>

#include "makeover_fixture.h"

namespace {

using test::MakeoverFixture;

struct FaceCareTest : MakeoverFixture {
    FaceCareTest() { tube->getComponent<game::MyDragScript>()->setEnabled(false); }

    void creamAllSpots() {
        for (GameObject* spot : spots)
            spot->getComponent<game::CMOPh1CreamCol>()->OnTriggerEnter2D(area(*tube));
    }
};

TEST_F(FaceCareTest, EachStepTakesItsStepsAndOpensTheNext) {
    struct Row {
        const char* step;
        std::function<engine::Behaviour&()> station;
        GameObject* tool;
        int steps;
        std::function<bool()> done;
        std::function<bool()> opened;  // what the step's end brings
    };
    const Row rows[] = {
        {"soap the sponge", [&]() -> engine::Behaviour& { return *soap; }, sponge, 20,
         [&] { return !triggers(*soapObject); },
         [&] { return triggers(*faceObject) && face->Ob_indica->activeSelf(); }},
        {"lather the face", [&]() -> engine::Behaviour& { return *face; }, sponge, 201,
         [&] { return !drags(*sponge); }, [&] { return !triggers(*sponge); }},
        {"first shower", [&]() -> engine::Behaviour& { return *face; }, shower, 201,
         [&] { return face->showerPass() == 1; },
         [&] { return !drags(*shower) && face->Ob_indica->activeSelf(); }},
        {"dry with the towel", [&]() -> engine::Behaviour& { return *face; }, towel, 202,
         [&] { return !drags(*towel); },
         [&] { return triggers(*spots[0]) && drags(*tube) && !triggers(*spots[1]); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        EXPECT_FALSE(row.opened());
        EXPECT_EQ(rubUntil(row.station(), *row.tool, row.done), row.steps);
        EXPECT_TRUE(row.opened());
    }
    // The layers followed their amounts: bubbles and dirt went with the shower.
    seconds(1.2);
    EXPECT_LT(face->img_bubbles->alpha(), 0.02f);
    EXPECT_LT(face->img_dirt->alpha(), 0.02f);
    EXPECT_LT(face->img_drops[0]->alpha(), 0.02f);
}

TEST_F(FaceCareTest, FourCreamSpotsInTurnAndNoFifthTouch) {
    level->Start();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Only the spot whose turn it is can be touched.
        spots[i]->getComponent<game::CMOPh1CreamCol>()->setEnabled(true);
        area(*spots[i]).setEnabled(true);
        for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(triggers(*spots[j]));
        spots[i]->getComponent<game::CMOPh1CreamCol>()->OnTriggerEnter2D(area(*tube));
        EXPECT_EQ(level->CreameCounter, i + 1);
        EXPECT_TRUE(spots[i]->getComponent<engine::Image>()->enabled());
        EXPECT_FALSE(triggers(*spots[i]));
        EXPECT_EQ(hands->activeSelf(), i == 3);
        if (i < 3) {
            EXPECT_TRUE(triggers(*spots[i + 1]));
        }
    }
    // The tube is retired: it cannot be dragged nor touch a spot again.
    EXPECT_FALSE(drags(*tube));
    EXPECT_FALSE(triggers(*tube));
    for (GameObject* spot : spots) EXPECT_FALSE(triggers(*spot));
    seconds(1.1);
    EXPECT_NEAR(character->transform().localScale().x, 1.2f, 1e-3f);
}

TEST_F(FaceCareTest, HandsTimerAndSecondShowerFinishThePhase) {
    rubUntil(*face, *shower, [&] { return face->showerPass() == 1; });
    creamAllSpots();
    seconds(1.1);
    EXPECT_EQ(rubUntil(*face, *hands, [&] { return !hands->activeSelf(); }), 1001);
    EXPECT_FALSE(level->HandTool->activeSelf());
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_LT(face->cream(), 0.01f);

    // The timer runs 1 s plus 5 s, then the shower comes back.
    seconds(5.8);
    EXPECT_GT(level->img_InnerWatch->fillAmount, 0.0f);
    EXPECT_LT(shower->transform().localScale().x, 0.01f);
    seconds(0.7);
    EXPECT_EQ(level->img_InnerWatch->fillAmount, 0.0f);
    EXPECT_NEAR(shower->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(character->transform().localScale().x, 1.0f, 1e-3f);

    EXPECT_FALSE(level->btn_nxt->activeSelf());
    EXPECT_EQ(rubUntil(*face, *shower, [&] { return level->btn_nxt->activeSelf(); }), 201);
    EXPECT_FALSE(level->Ob_EyeClose->activeSelf());
    EXPECT_TRUE(level->Ob_EyeOpen->activeSelf());
}

// Every step starts a new one-second fade from where the pimples stand, so
// they fade away over the first seconds of the pass, long before the mask
// (which takes 201 steps, about 4 s) is rinsed off.
TEST_F(FaceCareTest, PimplesFadeLongBeforeTheMaskIsGone) {
    rubUntil(*face, *shower, [&] { return face->showerPass() == 1; });
    rubUntil(*face, *hands, [&] { return face->mask() >= 1.0f; });
    face->OnTriggerEnter2D(area(*shower));
    const auto rinse = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            stay(*face, area(*shower));
            seconds(0.02);
        }
    };
    rinse(50);  // the first second
    for (auto& pimple : face->img_Pimple) EXPECT_LT(pimple->alpha(), 0.25f);
    rinse(50);
    for (auto& pimple : face->img_Pimple) EXPECT_LT(pimple->alpha(), 0.05f);
    EXPECT_GT(face->mask(), 0.45f);
    EXPECT_GT(face->img_Mask->alpha(), 0.45f);
    EXPECT_TRUE(level->Ob_EyeClose->activeSelf());
}

TEST_F(FaceCareTest, LiftingTheSpongeEarlyShowsTheFaceHintAgain) {
    struct Row {
        int steps;
        bool hintAfterLift;
    };
    for (const Row row : {Row{60, true}, Row{141, false}}) {  // 60, then 201 in all
        SCOPED_TRACE(row.steps);
        face->OnTriggerEnter2D(area(*sponge));
        for (int i = 0; i < row.steps; ++i) stay(*face, area(*sponge));
        EXPECT_FALSE(face->Ob_indica->activeSelf());
        face->OnTriggerExit2D(area(*sponge));
        EXPECT_EQ(face->Ob_indica->activeSelf(), row.hintAfterLift);
    }
}

}  // namespace

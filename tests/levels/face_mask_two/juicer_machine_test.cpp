/*
 * Covers the juicer from the fruit's arrival to a finished run. Dropping a fruit switches the run
 * button on; holding that button then moves one shared progress that fills the mask and drains the
 * fruit by the same amount. Releasing keeps the progress, so several presses can add up to a full
 * run. A fruit has to be dropped before any hold, because the run script is off until then.
 */
#include "face_mask_two_fixture.h"

namespace {

using JuicerTest = test::FaceMaskTwoFixture;

TEST_F(JuicerTest, TheDroppedFruitGoesInsideAndSwitchesTheRunButtonOn) {
    dropFruit(1);
    EXPECT_FALSE(level->img_fruits[1]->gameObject().activeSelf());
    EXPECT_TRUE(level->img_fruits_InMachine[1]->gameObject().activeSelf());
    EXPECT_FALSE(level->img_fruits_InMachine[0]->gameObject().activeSelf());
    EXPECT_TRUE(intake->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(level->Ob_Fruits_Indica->activeSelf());
    EXPECT_FALSE(level->Ob_Fruits_Indica->getComponent<engine::Image>()->enabled());
    EXPECT_TRUE(runButton->getComponent<engine::Image>()->enabled());
    EXPECT_TRUE(run->enabled());
    EXPECT_TRUE(header->activeSelf());
    EXPECT_TRUE(runHint->activeSelf());
    EXPECT_EQ(instruction(), "Press The Button");
}

// After two frames the lid is still there and both the run script and the intake picture are off,
// so the machine did not take it.
TEST_F(JuicerTest, AnythingButTheFruitLeavesTheIntakeShut) {
    GameObject& lid = rect("Lid", {80, 80}, {0, 400});
    lid.setTag("Collision_ob_2");
    lid.addComponent<engine::BoxCollider2D>().size = {80, 80};
    frames(2);
    EXPECT_TRUE(lid.activeSelf());
    EXPECT_FALSE(run->enabled());
    EXPECT_FALSE(intake->getComponent<engine::Image>()->enabled());
}

TEST_F(JuicerTest, HoldingRunsTheMachineAndReleasingPausesItWithKeepGoing) {
    dropFruit(0);
    const glm::vec2 at = screenPoint(*runButton);
    press(at);
    seconds(1);
    EXPECT_EQ(instruction(), "Hold The Button");
    EXPECT_EQ(buttonLook(), "on");
    EXPECT_FALSE(runHint->activeSelf());
    EXPECT_TRUE(juice->isPlaying());
    const float fill = level->img_FaceMask->fillAmount;
    // One second out of five is 0.2 of the mask, leaving 0.8 of the fruit. The tolerance of 0.02
    // allows for a tenth of a second of frame timing.
    EXPECT_NEAR(fill, 0.2f, 0.02f);
    EXPECT_NEAR(level->img_fruits_InMachine[0]->fillAmount, 1 - fill, 0.001f);

    release(at);
    seconds(1);
    EXPECT_EQ(instruction(), "Keep Going");
    EXPECT_EQ(buttonLook(), "off");
    EXPECT_TRUE(runHint->activeSelf());
    EXPECT_FALSE(juice->isPlaying());
    // Compared with the value read before the release, so progress that crept on or fell back
    // during the idle second would show.
    EXPECT_NEAR(level->img_FaceMask->fillAmount, fill, 0.001f) << "the run waits for the finger";
    EXPECT_FALSE(done());
}

// Holding time adds up over presses; the run completes once 5 s are spent,
// during the hold that reaches them or on its release.
struct Holds {
    std::vector<double> seconds;
    size_t completingHold;  // 1-based
};

struct JuicerHoldsTest : test::FaceMaskTwoFixture, ::testing::WithParamInterface<Holds> {};

TEST_P(JuicerHoldsTest, FiveSecondsOfHoldingInAllCompleteTheRun) {
    dropFruit(2);
    const Holds& holds = GetParam();
    // Counts from 1 to match completingHold.
    for (size_t n = 1; n <= holds.seconds.size(); ++n) {
        hold(holds.seconds[n - 1]);
        // Checked after each hold, so finishing too early fails as well as finishing too late.
        ASSERT_EQ(done(), n >= holds.completingHold) << "after hold " << n;
        EXPECT_EQ(instruction(), done() ? "Perfect" : "Keep Going") << "after hold " << n;
    }
    EXPECT_FALSE(run->enabled());
    EXPECT_FLOAT_EQ(level->img_FaceMask->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(level->img_fruits_InMachine[2]->fillAmount, 0.0f);
    const glm::vec3 end = endPlace->transform().position();
    const glm::vec3 fruit = level->img_fruits_InMachine[2]->transform().position();
    EXPECT_NEAR(glm::distance(fruit, end), 0.0f, 1e-3f);
    EXPECT_FALSE(runHint->activeSelf());
    EXPECT_EQ(buttonLook(), "off");
    EXPECT_FALSE(juice->isPlaying());
}

// For {2, 0.5, 2.6} the totals are 2, 2.5 and 5.1, so the third hold completes. {4.9, 0.3} stops
// just short and then passes five, and {6} shows that surplus time does not push the fill past 1.
INSTANTIATE_TEST_SUITE_P(Presses, JuicerHoldsTest,
                         ::testing::Values(Holds{{1, 1, 1, 1, 1}, 5}, Holds{{5}, 1}, Holds{{6}, 1},
                                           Holds{{2, 0.5, 2.6}, 3}, Holds{{4.9, 0.3}, 2}));

TEST_F(JuicerTest, ACompletedRunIgnoresTheButton) {
    dropFruit(0);
    hold(5.5);
    ASSERT_TRUE(done());
    // A button still working would change the text to "Hold The Button" and then "Keep Going", so
    // "Perfect" shows that the press had no effect.
    hold(1);
    EXPECT_EQ(instruction(), "Perfect");
    EXPECT_FALSE(juice->isPlaying());
}

}  // namespace

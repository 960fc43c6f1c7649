/*
 * Drives the level's fruit choice by calling SelectionFruits with an index, then reads the outcome
 * back from the sprites, active flags and sizes of the objects the fixture built. One index has to
 * reach the masks, the particles, the button groups and the fruit itself. The parameterised test
 * looks at the state after a series of picks, and the two tests below it cover the machine and an
 * index with no sprites.
 */
#include "face_mask_two_fixture.h"
#include "platform/core/log.h"

namespace {

using FaceMaskTwoLevelTest = test::FaceMaskTwoFixture;

// The choice can change until the fruit is in the machine; the last one
// dresses every mask and brings only its own fruit.
struct Choices {
    // Must hold at least one index, because the test calls back() on it.
    std::vector<int> picks;
};

struct FruitChoiceTest : test::FaceMaskTwoFixture, ::testing::WithParamInterface<Choices> {};

TEST_P(FruitChoiceTest, TheLastFruitChosenDressesTheMasksAndComesInAlone) {
    for (int pick : GetParam().picks) level->SelectionFruits(pick);
    const int last = GetParam().picks.back();
    EXPECT_EQ(level->Fruits_index, last);
    for (int f = 0; f < kFruits; ++f) {
        GameObject& fruitObject = level->img_fruits[f]->gameObject();
        EXPECT_EQ(fruitObject.activeSelf(), f == last) << "fruit " << f;
        // Both states are checked, so a button left marked by an earlier pick fails: after {1, 2},
        // group 1 must read "deselect" again and group 2 "select".
        for (const auto& button : level->btn_S[f].btn)
            EXPECT_EQ(button->gameObject().getComponent<engine::Image>()->sprite->name,
                      f == last ? "select" : "deselect")
                << "group " << f;
    }
    GameObject& chosen = level->img_fruits[last]->gameObject();
    EXPECT_FALSE(chosen.getComponent<game::MyDragScript>()->enabled()) << "arrives out of play";
    EXPECT_FALSE(chosen.getComponent<engine::Collider2D>()->enabled());

    const std::string mask = "mask" + std::to_string(last);
    EXPECT_EQ(level->img_FaceMask->sprite->name, mask);
    EXPECT_EQ(level->Img_FaceMask2->sprite->name, mask);
    EXPECT_EQ(level->Img_FaceMask2->transform().sizeDelta(), glm::vec2(120, 90));
    EXPECT_EQ(level->img_FoldedMask->sprite->name, "folded" + std::to_string(last));
    EXPECT_EQ(level->Fruits_Particles->startColor, level->C_FruitsParticles[last]);
    EXPECT_FALSE(level->btn_S_indica->activeSelf());
    EXPECT_FALSE(level->Ob_Fruits_Indica->activeSelf());
}

// The series cover a changed mind, a single pick, the same fruit twice, and a return to the first
// fruit after trying the others.
INSTANTIATE_TEST_SUITE_P(Picks, FruitChoiceTest,
                         ::testing::Values(Choices{{1, 2}}, Choices{{2, 0}}, Choices{{0}},
                                           Choices{{1, 1}}, Choices{{2, 1, 0, 2}}));

TEST_F(FaceMaskTwoLevelTest, TheMachineRunsOnTheFruitChosenLast) {
    level->SelectionFruits(0);
    dropFruit(2);
    EXPECT_TRUE(level->img_fruits_InMachine[2]->gameObject().activeSelf());
    EXPECT_FALSE(level->img_fruits_InMachine[0]->gameObject().activeSelf());
    // Longer than the five seconds a run needs, so fruit 2 drains to 0 while the fruit picked
    // first stays full at 1.
    hold(5.5);
    EXPECT_FLOAT_EQ(level->img_fruits_InMachine[2]->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(level->img_fruits_InMachine[0]->fillAmount, 1.0f);
}

TEST_F(FaceMaskTwoLevelTest, AFruitTheDesignerLeftOutIsReportedAndTheFirstLookServes) {
    // No group has index 7, so the masks fall back to entry 0 but no button is marked, not even
    // those of group 0.
    level->SelectionFruits(7);
    EXPECT_TRUE(engine::log().contains("Sp_FaceMask has no entry for choice 7"));
    EXPECT_EQ(level->img_FaceMask->sprite->name, "mask0");
    for (const auto& group : level->btn_S)
        for (const auto& button : group.btn)
            EXPECT_EQ(button->gameObject().getComponent<engine::Image>()->sprite->name, "deselect");
}

}  // namespace

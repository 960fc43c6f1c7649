/*
 * Drives the bowl station by handing it tools as trigger events, then letting frames pass and
 * reading what the level and the bowl's layers look like. The fixture wires one bowl with a pan, a
 * dropper and a dipper, and the parameterised test runs the same timing check on each of the
 * three. A drop must take the tool out of play at once, while the tick in the ingredient bar and
 * the next object appear only when the routine ends. Separate tests look at the pour colour, the
 * two drops and a tag the bowl does not know.
 */
#include <functional>

#include "levels/lipstick/lipstick_bowl.h"
#include "station_fixture.h"

namespace {

using game::LMPh1Bowl;

// The lipstick bowl with its pouring places, layers, the pan, the dropper
// (two drops as children), the honey pot with its dipper (honey as child 1),
// and the spoon it hands over to.
struct LipstickBowlTest : test::StationFixture {
    LipstickBowlTest() {
        GameObject& bowlObject = rect("Bowl", {300, 200});
        bowlObject.addComponent<engine::BoxCollider2D>().size = {300, 200};
        bowl = &bowlObject.addComponent<LMPh1Bowl>();
        bowl->LMM = level;
        bowl->Pan_Pos = &place("Pan_Pos", {200, 200});
        bowl->Glycerin_Pos = &place("Glycerin_Pos", {100, 250});
        bowl->T_Glycerin_Pos = &place("DropTarget", {0, 0});
        bowl->Pos_Honey_stick = &place("Honey_Pos", {-100, 250});
        bowl->StickStart_Pos = &place("StickStart", {-300, 100});
        bowl->StickStart_Pos_1 = &place("StickStart1", {-300, 0});
        bowl->img_LayerPan = &image("PanLayer");
        bowl->img_LayerBowl = &image("BowlLayer", &bowlObject);
        // Starts at zero scale in x and y, so the scale of 1 expected after the pour can only come
        // from the pan's routine.
        bowl->img_LayerBowl->transform().setLocalScale({0, 0, 1});
        bowl->img_Glycerin = &image("Glycerin", &bowlObject);
        bowl->Honey_Layer = &image("Honey", &bowlObject);
        bowl->P_Pan = &rect("PanStream", {1, 1}).addComponent<engine::ParticleSystem>();
        bowl->Ob_Spoon = &hidden("Spoon");
        bowl->OB_Spoon_Indica = &hidden("SpoonHint");

        pan = &tool("Pan", "Collision_ob");
        dropper = &tool("Dropper", "Collision_ob_2");
        rect("Drop0", {10, 10}, {}, dropper).transform().setLocalScale({0, 0, 1});
        // The drops are told apart by child index, so Drop0 has to be created before Drop1. Both
        // begin at zero scale.
        rect("Drop1", {10, 10}, {}, dropper).transform().setLocalScale({0, 0, 1});
        GameObject& pot = rect("Pot", {100, 100}, {-300, -300});
        designerTween(pot, "Out");
        dipper = &tool("Dipper", "Collision_ob_3", &pot);
        rect("DipperTip", {10, 10}, {}, dipper);
        // Has to be the second child: the tip above takes index 0 and the honey index 1.
        rect("DipperHoney", {10, 10}, {}, dipper);
        // Picks the second entry of C_Partilces, {0, 0, 1, 1}, which is the blue the pan's stream
        // is checked against.
        level->CarryonIndex = 1;
        frames(1);
    }

    // Calls the handler directly with the tool's collider, so the result does not depend on where
    // the tool lies or on a physics step.
    void drop(GameObject& ingredient) { bowl->OnTriggerEnter2D(area(ingredient)); }

    LMPh1Bowl* bowl = nullptr;
    GameObject* pan = nullptr;
    GameObject* dropper = nullptr;
    GameObject* dipper = nullptr;
};

struct RoutineCase {
    // Also becomes the end of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // A pointer to member, because the cases are built before a fixture object exists. The test
    // body resolves it against its own fixture.
    engine::GameObject* LipstickBowlTest::*ingredient;
    double seconds;  // from the drop to the hand-over
    std::function<bool(LipstickBowlTest&)> handedOver;
};

struct LipstickBowlRoutineTest : LipstickBowlTest, ::testing::WithParamInterface<RoutineCase> {};

TEST_P(LipstickBowlRoutineTest, TakesTheIngredientAndHandsOverWhenTheRoutineEnds) {
    const RoutineCase& r = GetParam();
    GameObject& ingredient = *(this->*r.ingredient);
    drop(ingredient);
    EXPECT_FALSE(drags(ingredient));
    EXPECT_FALSE(triggers(ingredient));
    // Brackets the end of the routine by 0.2 seconds on both sides. For the pan with 4.2 seconds,
    // nothing may be handed over at 4.0 and everything must be at 4.4.
    seconds(r.seconds - 0.2);
    EXPECT_FALSE(r.handedOver(*this)) << r.name << " ended early";
    seconds(0.4);
    EXPECT_TRUE(r.handedOver(*this)) << r.name << " did not hand over";
}

INSTANTIATE_TEST_SUITE_P(
    Lipstick, LipstickBowlRoutineTest,
    ::testing::Values(RoutineCase{"pan", &LipstickBowlTest::pan, 4.2,
                                  [](LipstickBowlTest& t) {
                                      return t.ticked(0) && t.level->ob_Gylcerin->activeSelf();
                                  }},
                      RoutineCase{"dropper", &LipstickBowlTest::dropper, 6.5,
                                  [](LipstickBowlTest& t) {
                                      return t.ticked(1) && t.level->ob_honey->activeSelf();
                                  }},
                      RoutineCase{"honey", &LipstickBowlTest::dipper, 5.2,
                                  [](LipstickBowlTest& t) {
                                      return t.ticked(2) && t.bowl->Ob_Spoon->activeSelf() &&
                                             t.bowl->OB_Spoon_Indica->activeSelf();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LipstickBowlTest, ThePanPoursInTheChosenColour) {
    level->TinIndica->setActive(true);
    drop(*pan);
    EXPECT_FALSE(level->TinIndica->activeSelf());
    EXPECT_EQ(bowl->P_Pan->startColor, glm::vec4(0, 0, 1, 1));
    seconds(4.5);
    EXPECT_NEAR(bowl->img_LayerPan->fillAmount, 0.0f, 1e-4f);
    EXPECT_NEAR(bowl->img_LayerBowl->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(LipstickBowlTest, TheDropperLetsTwoDropsFillTheGlycerinLayer) {
    drop(*dropper);
    seconds(7);
    EXPECT_FALSE(dropper->transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(dropper->transform().child(1)->gameObject().activeSelf());
    EXPECT_NEAR(bowl->img_Glycerin->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(LipstickBowlTest, AnUnknownTagIsIgnoredAndTheToolStaysInPlay) {
    GameObject& other = tool("Other", "Collision_ob_4");
    drop(other);
    // Longer than the slowest routine, the dropper's 6.5 seconds, so a routine started by mistake
    // would have shown its effect.
    seconds(7);
    EXPECT_TRUE(drags(other));
    EXPECT_TRUE(triggers(other));
    EXPECT_FALSE(ticked(0));
}

}  // namespace

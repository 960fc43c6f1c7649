/*
 * Tests two tin stations, each with its own fixture. In the first, a bowl dropped on the tin pours
 * its mixture and the next button appears five seconds later. In the second, a bud is dipped,
 * returned to the player after two and a half seconds, and the lips and their scratch card are
 * opened. Both are started by passing a collider to the enter handler, then checked shortly before
 * and after each timed change.
 */
#include "levels/lipstick/lipstick_bud_tin.h"
#include "levels/lipstick/lipstick_tin.h"
#include "platform/scratch/scratch_card.h"
#include "station_fixture.h"

namespace {

// The phase 1 tin with its mixture layer and stream, and the bowl to pour.
struct LipstickTinTest : test::StationFixture {
    LipstickTinTest() {
        GameObject& tinObject = rect("Tin", {200, 200});
        GameObject& child = rect("TinChild", {200, 200}, {}, &tinObject);
        child.addComponent<engine::BoxCollider2D>().size = {200, 200};
        tin = &child.addComponent<game::LMMPh1Tin>();
        tin->LMM = level;
        tin->T_bowl_pos = &place("PourPose", {150, 250});
        // The pose tilts the bowl 40 degrees clockwise, so the target carries a rotation as well
        // as a position.
        tin->T_bowl_pos->setRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 0, 1)));
        tin->Ob_Mixture = &rect("TinLayer", {100, 50}, {}, &tinObject);
        // Begins at a tenth of its size, so the final scale of 1 shows that the layer grew during
        // the pour.
        tin->Ob_Mixture->transform().setLocalScale({0.1f, 0.1f, 1});
        tin->P_Mixture = &rect("Stream", {1, 1}).addComponent<engine::ParticleSystem>();
        bowl = &tool("Bowl", "Collision_ob_5");
        tin->img_Mixture = &image("BowlLayer", bowl);
        level->CarryonIndex = 1;
        // The hint starts visible so that the test can see the drop hide it.
        level->TinIndica->setActive(true);
        frames(1);
    }
    game::LMMPh1Tin* tin = nullptr;
    GameObject* bowl = nullptr;
};

TEST_F(LipstickTinTest, ThePourEndsWithTheNextButtonFiveSecondsAfterTheDrop) {
    tin->OnTriggerEnter2D(area(*bowl));
    EXPECT_FALSE(level->TinIndica->activeSelf());
    EXPECT_FALSE(drags(*bowl));
    EXPECT_FALSE(triggers(*bowl));
    EXPECT_EQ(tin->P_Mixture->startColor, glm::vec4(0, 0, 1, 1));
    // By now the bowl's layer must be empty and the tin's full, although the station is not done
    // yet.
    seconds(3.15);
    EXPECT_NEAR(tin->img_Mixture->fillAmount, 0.0f, 1e-4f);
    EXPECT_NEAR(tin->Ob_Mixture->transform().localScale().x, 1.0f, 1e-4f);
    // Reaches 4.85 seconds, where the button must still be hidden. The next 0.3 seconds lead to
    // 5.15, past the five-second mark.
    seconds(1.7);
    EXPECT_FALSE(level->Ph1Nxt->activeSelf());
    EXPECT_TRUE(bowl->activeSelf());
    seconds(0.3);
    EXPECT_TRUE(level->Ph1Nxt->activeSelf());
    EXPECT_FALSE(bowl->activeSelf());
}

TEST_F(LipstickTinTest, OtherToolsPassOverTheTin) {
    GameObject& spoon = tool("Spoon", "Collision_ob_6");
    tin->OnTriggerEnter2D(area(spoon));
    // One second longer than a whole pour, so a pour started by the spoon would have brought up
    // the button.
    seconds(6);
    EXPECT_TRUE(drags(spoon));
    EXPECT_FALSE(level->Ph1Nxt->activeSelf());
}

// The phase 2 tin: the bud hops in and out, then the lips open.
struct LipstickBudTest : test::StationFixture {
    LipstickBudTest() {
        GameObject& tinObject = rect("Tin2", {200, 200});
        designerTween(tinObject, "Out");
        GameObject& child = rect("Dip", {200, 200}, {}, &tinObject);
        child.addComponent<engine::BoxCollider2D>().size = {200, 200};
        station = &child.addComponent<game::LMMPh2Tin>();
        station->LMM = level;
        station->T_bud = &place("T_bud", {0, 80});
        station->T_budInscene = &place("T_budInscene", {250, -300});
        station->OB_Lips = &hidden("Lips");
        station->TinIndica = &hidden("LipsHint");
        GameObject& face = rect("Face", {300, 150});
        station->Card = &face.addComponent<engine::ScratchCard>();
        // Disabled at first, so that the lips can be scratched only after the dipped bud is back.
        station->Card->setEnabled(false);
        bud = &tool("Bud", "Collision_ob");
        budHint = &hidden("BudHint");
        bud->getComponent<game::MyDragScript>()->IndicatorImg = budHint;
        tip = &hidden("Tip");
        // Becomes the bud's only child and thus index 0. It is hidden until the dip colours the
        // bud.
        tip->transform().setParent(&bud->transform());
        frames(1);
    }
    game::LMMPh2Tin* station = nullptr;
    GameObject* bud = nullptr;
    GameObject* budHint = nullptr;
    GameObject* tip = nullptr;
};

TEST_F(LipstickBudTest, TheDippedBudComesBackAfterTwoAndAHalfSecondsAndOpensTheLips) {
    station->OnTriggerEnter2D(area(*bud));
    EXPECT_FALSE(triggers(station->gameObject()));
    EXPECT_FALSE(drags(*bud));
    // The hint object was inactive from the start, so the image component is checked, as the
    // active state would prove nothing.
    EXPECT_FALSE(budHint->getComponent<engine::Image>()->enabled());
    // From here the drag script points at the lips hint, so the bud no longer refers to the hint
    // that led to the tin.
    EXPECT_EQ(bud->getComponent<game::MyDragScript>()->IndicatorImg.get(),
              station->TinIndica.get());
    seconds(1.05);
    EXPECT_TRUE(tip->activeSelf());
    // The bud's own picture is off while its tip shows, so the child stands in for it during the
    // dip.
    EXPECT_FALSE(bud->getComponent<engine::Image>()->enabled());
    // Reaches 2.35 seconds, before the bud comes back. The next step goes to 2.65, just after it.
    seconds(1.3);
    EXPECT_FALSE(ticked(3));
    EXPECT_FALSE(station->Card->enabled());
    seconds(0.3);
    EXPECT_TRUE(ticked(3));
    EXPECT_TRUE(drags(*bud));
    EXPECT_TRUE(triggers(*bud));
    EXPECT_TRUE(station->OB_Lips->activeSelf());
    EXPECT_TRUE(station->Card->enabled());
    EXPECT_TRUE(station->TinIndica->activeSelf());
    // The bud ends at the place in the scene and not at T_bud, the point above the tin.
    EXPECT_NEAR(glm::distance(bud->transform().position(), station->T_budInscene->position()), 0.0f,
                1e-4f);
}

TEST_F(LipstickBudTest, OnlyTheBudIsDipped) {
    GameObject& other = tool("Spoon", "Collision_ob_6");
    station->OnTriggerEnter2D(area(other));
    // The station's collider stays enabled after a foreign tool, so the bud can still be dipped
    // later.
    EXPECT_TRUE(triggers(station->gameObject()));
    EXPECT_TRUE(drags(other));
}

}  // namespace

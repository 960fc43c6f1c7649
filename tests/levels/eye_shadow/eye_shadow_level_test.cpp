#include "../../stations/station_fixture.h"
#include "levels/eye_shadow/eye_shadow_bowl.h"
#include "levels/eye_shadow/eye_shadow_eyes.h"
#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/fx/animation_player.h"

namespace {

using engine::GameObject;

// The eye-shadow level script beside the lipstick fixture's frame and sounds:
// its bar, the ingredients that come in turn, and the bowl at the tools' spot.
struct EyeShadowTest : test::StationFixture {
    EyeShadowTest() {
        esm = &rect("EyeShadow", {1, 1}).addComponent<game::EysShadeMaking>();
        esm->selectSprite = select;
        esm->deselectSprite = sprite("deselect");
        for (int i = 0; i < 5; ++i) {
            GameObject& entry = rect("Bar" + std::to_string(i), {80, 80});
            entry.addComponent<engine::Image>().sprite = esm->deselectSprite;
            esm->ingredientBar.push_back(&entry.addComponent<engine::Button>());
        }
        esm->Ob_HoneyPot = &hidden("HoneyPotSet");
        esm->Ob_Glitter = &hidden("GlitterSet");
        for (auto* hint :
             {&esm->Ob_Gylcerin_Indica, &esm->Ob_HoneyPot_indica, &esm->Ob_Glitter_indica})
            *hint = &rect("Hint", {10, 10});
        frames(1);
    }

    bool barTicked(int entry) {
        return esm->ingredientBar[entry]->gameObject().getComponent<engine::Image>()->sprite ==
               select;
    }

    game::EysShadeMaking* esm;
};

// ---- the bowl: each routine's length from the drop to its hand-over

struct BowlCase {
    const char* tag;
    double seconds;  // from the drop to the hand-over
    int barEntry;
};

struct EyeShadowBowlTest : EyeShadowTest, ::testing::WithParamInterface<BowlCase> {
    EyeShadowBowlTest() {
        GameObject& bowlObject = rect("Bowl", {200, 200}, {0, -400});
        bowlObject.addComponent<engine::BoxCollider2D>().size = {200, 200};
        bowl = &bowlObject.addComponent<game::ESMPh1Bowl>();
        bowl->ESM = esm;
        for (auto* p :
             {&bowl->Glycerin_Pos, &bowl->T_Glycerin_Pos, &bowl->Pos_Honey_stick,
              &bowl->StickStart_Pos, &bowl->StickStart_Pos_1, &bowl->Pos_Glitter, &bowl->Pos_bowl})
            *p = &place("Place", {100, -300}).transform();
        bowl->img_Glycerin = &rect("GlycerinLayer", {10, 10});
        bowl->Honey_Layer = &rect("HoneyLayer", {10, 10});
        bowl->img_Glitter_Layer = &image("GlitterLayer");
        bowl->Glitter_Particles = &rect("Sparkles", {1, 1}).addComponent<engine::ParticleSystem>();
        bowl->Ob_Spoon = &hidden("Spoon");
        bowl->Ob_Spoon_indica = &hidden("SpoonHint");
    }

    // Drops a tool with the case's tag on the bowl, shaped as its routine expects.
    GameObject& drop(const std::string& tag) {
        GameObject* parent = tag == "Collision_ob_3" ? &rect("Pot", {10, 10}) : nullptr;
        if (parent) designerTween(*parent, "Out");
        GameObject& ob = tool("Tool", tag, parent);
        ob.transform().setPosition(bowl->transform().position());
        rect("Child0", {10, 10}, {}, &ob).transform().setLocalScale({0, 0, 1});
        rect("Child1", {10, 10}, {}, &ob).transform().setLocalScale({0, 0, 1});
        return ob;
    }

    bool handedOver(const BowlCase& c) {
        if (c.barEntry == game::EysShadeMaking::kGlitter) return bowl->Ob_Spoon->activeSelf();
        return barTicked(c.barEntry);
    }

    game::ESMPh1Bowl* bowl;
};

TEST_P(EyeShadowBowlTest, EachRoutineHandsOverAfterItsLength) {
    const BowlCase c = GetParam();
    GameObject& ob = drop(c.tag);
    frames(2);
    EXPECT_FALSE(drags(ob));
    EXPECT_FALSE(triggers(ob));
    seconds(c.seconds - 0.15);
    EXPECT_FALSE(handedOver(c));
    seconds(0.3);
    EXPECT_TRUE(handedOver(c));
}

INSTANTIATE_TEST_SUITE_P(
    Routines, EyeShadowBowlTest,
    ::testing::Values(BowlCase{"Collision_ob_2", 6.5, game::EysShadeMaking::kGlycerin},
                      BowlCase{"Collision_ob_3", 5.2, game::EysShadeMaking::kHoney},
                      // The glitter takes 4 s, then the bowl's 1 s move brings the spoon.
                      BowlCase{"Collision_ob_4", 5.0, game::EysShadeMaking::kGlitter}));

TEST_F(EyeShadowBowlTest, TheDropperAndTheHoneyBringTheNextIngredient) {
    drop("Collision_ob_2");
    seconds(6.7);
    EXPECT_TRUE(esm->Ob_HoneyPot->activeSelf());
    EXPECT_FALSE(esm->Ob_Gylcerin_Indica->activeSelf());
    drop("Collision_ob_3");
    seconds(5.4);
    EXPECT_TRUE(esm->Ob_Glitter->activeSelf());
}

TEST_F(EyeShadowBowlTest, TheSpoonAndThePanAreNotIngredientsOfThisBowl) {
    for (const char* tag : {"Collision_ob", "Collision_ob_5"}) {
        GameObject& ob = drop(tag);
        frames(3);
        EXPECT_TRUE(drags(ob)) << tag;
    }
}

// ---- the colour choice

TEST_F(EyeShadowTest, BeforeAnyChoiceTheFirstColourIsRead) {
    EXPECT_EQ(esm->CarryonIndex, 0);
}

TEST_F(EyeShadowTest, AChoiceAgainRestartsThePieceButOnlyPlaysOnTheGrater) {
    GameObject& piece = rect("Piece", {10, 10});
    piece.addComponent<engine::Image>();
    designerTween(piece, "In");
    GameObject& grater = rect("Grater", {10, 10});
    designerTween(grater, "In");
    for (GameObject* go : {&piece, &grater}) {
        go->transform().setLocalScale({0, 0, 1});
        auto* in = go->getComponent<engine::DesignerTween>();
        in->duration = 1.0f;
        in->autoKill = false;
        in->useFrom = true;
        in->from = {0, 0, 1, 1};
    }
    esm->Ob_Carryon = &piece;
    esm->Grater = &grater;
    esm->Sp_Carryon = {sprite("a"), sprite("b")};

    esm->CarryonSelection(0);
    seconds(0.5);
    esm->CarryonSelection(1);
    frames(1);
    EXPECT_EQ(esm->CarryonIndex, 1);
    EXPECT_LT(piece.transform().localScale().x, 0.2f);   // back at its start
    EXPECT_GT(grater.transform().localScale().x, 0.4f);  // goes on from where it was
}

// ---- the eyes: the right one takes paint only once the left is done

struct EyesTest : EyeShadowTest {
    EyesTest() {
        left = &eye<game::EMSEyeLeft>("Left");
        right = &eye<game::ESMEyeRight>("Right");
        right->ESM = esm;
        esm->Ph2nxt_btn_ob = &hidden("Next");
        left->RightEye = &right->gameObject();
        left->RightEyeIndica = &hidden("RightHint");
        area(right->gameObject()).setEnabled(false);
        bud = &tool("Bud", "Collision_ob");
        frames(1);
    }

    template <class Eye>
    Eye& eye(const std::string& name) {
        GameObject& go = rect(name + "Shadow", {100, 100}, {0, -400});
        go.addComponent<engine::Image>().color.a = 0.0f;
        go.addComponent<engine::BoxCollider2D>().size = {100, 100};
        Eye& e = go.addComponent<Eye>();
        GameObject& root = rect(name + "Eye", {10, 10});
        e.EyeAnim = &root.addComponent<engine::AnimationPlayer>();
        e.Ob_OpenEye = &rect(name + "Open", {10, 10});
        e.ob_CloseEye = &hidden(name + "Closed");
        e.CloseEye = &image(name + "Lid");
        return e;
    }

    game::EMSEyeLeft* left;
    game::ESMEyeRight* right;
    GameObject* bud;
};

TEST_F(EyesTest, TheRightEyeRefusesPaintUntilTheLeftIsComplete) {
    frames(30);  // overlapping both eyes, about 25 physics steps
    EXPECT_GT(left->shadow(), 0.0f);
    EXPECT_FLOAT_EQ(right->shadow(), 0.0f);
    EXPECT_FALSE(left->Ob_OpenEye->activeSelf());
    seconds(1.5);
    EXPECT_GE(left->shadow(), 1.0f);
    EXPECT_FALSE(triggers(left->gameObject()));
    EXPECT_TRUE(left->RightEyeIndica->activeSelf());
    EXPECT_GT(right->shadow(), 0.0f);
    seconds(1.5);
    EXPECT_TRUE(barTicked(game::EysShadeMaking::kEyesDone));
    EXPECT_TRUE(esm->Ph2nxt_btn_ob->activeSelf());
    EXPECT_FALSE(drags(*bud));
}

}  // namespace

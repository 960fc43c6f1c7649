/*
 * Checks the eye-shadow level's stations mainly by timing them: a tool is dropped, frames run, and
 * the hand-over must be missing just before its moment and present just after. EyeShadowTest
 * builds the level script with its ingredient bar and hints, and the bowl, mixture, compact and
 * eyes fixtures each add one station on top. The bowl and the eyes find their tools through
 * physics overlap, while the mixture and the compact have their trigger handlers called directly.
 * Tools are told apart by tag, and sounds by the numbered clip name that heard() counts.
 */
#include "../../stations/station_fixture.h"
#include "levels/eye_shadow/eye_shadow_bowl.h"
#include "levels/eye_shadow/eye_shadow_eyes.h"
#include "levels/eye_shadow/eye_shadow_mixture.h"
#include "levels/eye_shadow/eye_shadow_tin.h"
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

    // How many times effect `i` has been started (its clips outlast a test).
    int heard(int i) {
        int n = 0;
        for (const auto& voice : engine.audio().activeVoices())
            if (voice.clip && voice.clip->name == "sound" + std::to_string(i)) ++n;
        return n;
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
    // The bar entry that marks the hand-over; for the glitter, handedOver() looks at the spoon
    // instead.
    int barEntry;
};

struct EyeShadowBowl : EyeShadowTest {
    EyeShadowBowl() {
        GameObject& bowlObject = rect("Bowl", {200, 200}, {0, -400});
        bowlObject.addComponent<engine::BoxCollider2D>().size = {200, 200};
        bowl = &bowlObject.addComponent<game::ESMPh1Bowl>();
        bowl->ESM = esm;
        // The places coincide because the routine tests measure how long things take, not where
        // they end up. The drop sound test replaces the one it needs elsewhere.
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
        // Placing the tool on the bowl is the drop: physics finds the overlap in the frames the
        // test runs next, so no handler is called here.
        ob.transform().setPosition(bowl->transform().position());
        // The children's order matters: the drop sound test takes child 0 as the first drop and
        // child 1 as the second. Both start at zero scale, so the routine has to swell them.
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

struct EyeShadowBowlTest : EyeShadowBowl, ::testing::WithParamInterface<BowlCase> {};

// Two frames are enough for the bowl to take the tool and lock it. The hand-over is then
// bracketed: for the glycerin's 6.5 s nothing may show at 6.35 s and the tick must show at 6.65 s,
// give or take those two frames.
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

// The drop sound starts in the frame each drop leaves the dropper, not when it lands.
struct DropSoundCase {
    int drop;                // the dropper's child
    double startsFallingAt;  // seconds after the drop on the bowl
};

struct EyeShadowDropSoundTest : EyeShadowBowl, ::testing::WithParamInterface<DropSoundCase> {};

TEST_P(EyeShadowDropSoundTest, EachDropSoundsAsItStartsFalling) {
    const DropSoundCase c = GetParam();
    // The fixture puts the target at the same point as the other places; 200 lower, the fall gives
    // the drop a clear change of position for the loop to notice.
    bowl->T_Glycerin_Pos = &place("DropTarget", {100, -500}).transform();
    GameObject& dropper = drop("Collision_ob_2");
    // The local position is watched because it stays the same while the dropper carries its
    // children along; it changes only when the drop itself starts to fall.
    engine::Transform& falling = *dropper.transform().child(c.drop);
    const glm::vec3 onTheDropper = falling.localPosition();
    int frame = 0;
    int soundsBefore = 0;
    // soundsBefore is read ahead of each frame, so when the loop ends it holds the count from just
    // before the frame in which the drop first moved. The limit of 600 frames, 10 s, ends the loop
    // if the drop does not fall.
    while (glm::distance(falling.localPosition(), onTheDropper) < 1e-3f && frame < 600) {
        soundsBefore = heard(1);
        frames(1);
        ++frame;
    }
    // 0.05 s is three frames at 60 per second, so the first drop must leave between 2.95 and 3.05
    // s.
    EXPECT_NEAR(frame / 60.0, c.startsFallingAt, 0.05);
    // The drop's index equals the number of drops already heard: none before the first, one before
    // the second.
    EXPECT_EQ(soundsBefore, c.drop);
    EXPECT_EQ(heard(1), c.drop + 1);
    seconds(0.4);  // on its way down, no more sound
    EXPECT_EQ(heard(1), c.drop + 1);
}

INSTANTIATE_TEST_SUITE_P(TwoDrops, EyeShadowDropSoundTest,
                         // Fly, tilt and swell (1 s each); the second swells while
                         // the first lands and the layer grows (0.5 s + 1 s).
                         ::testing::Values(DropSoundCase{0, 3.0}, DropSoundCase{1, 4.5}),
                         [](const auto& info) {
                             return std::string(info.param.drop == 0 ? "First" : "Second");
                         });

// Accepted tools are locked within two frames, so still being draggable after three means the bowl
// let them pass.
TEST_F(EyeShadowBowlTest, TheSpoonAndThePanAreNotIngredientsOfThisBowl) {
    for (const char* tag : {"Collision_ob", "Collision_ob_5"}) {
        GameObject& ob = drop(tag);
        frames(3);
        EXPECT_TRUE(drags(ob)) << tag;
    }
}

// ---- the mixture: stirred by the spoon tagged "Collision_ob_5" only

struct EyeShadowMixingTest : EyeShadowTest {
    EyeShadowMixingTest() {
        bowlObject = &rect("MixingBowl", {300, 200});
        GameObject& mixtureObject = rect("Mixture", {300, 200}, {}, bowlObject);
        mixtureObject.addComponent<engine::Image>().color = {1, 1, 1, 0};
        mixtureObject.addComponent<engine::BoxCollider2D>().size = {300, 200};
        mixture = &mixtureObject.addComponent<game::ESMPh1Mixture>();
        mixture->ESM = esm;
        mixture->Bowl = bowlObject;
        mixture->Bowl_Pos = &place("Bowl_Pos", {0, 300});
        mixture->Spoon_Ob = spoon = &tool("Spoon", game::ESMPh1Mixture::kSpoonTag);
        spoonHint = &rect("SpoonIndicator", {10, 10}, {}, spoon);
        spoonHint->addComponent<engine::Image>();
        spoon->getComponent<game::MyDragScript>()->IndicatorImg = spoonHint;
        // Picture names join the colour and the stage, so the name on the image tells both:
        // "teal2" is the third picture of the second colour.
        for (const char* colour : {"rose", "teal"}) {
            game::ESMBowlSp pictures;
            for (int i = 0; i < 3; ++i)
                pictures.Sp_BowlMixture.push_back(sprite(colour + std::to_string(i)));
            esm->ESMMixture.push_back(pictures);
        }
        esm->Ingredents = &rect("Ingredients", {10, 10});
        GameObject& panel = hidden("CompactPanel");
        designerTween(panel, "In");
        esm->SC_Tiny = &panel.addComponent<engine::ScrollRect>();
        frames(1);
    }

    // One physics step of `with` over the bowl, then a frame.
    void stir(GameObject& with, int steps = 1) {
        // The handler is called directly and each call is followed by one frame, so steps also
        // pass time: 125 steps are a little over 2 s.
        for (int i = 0; i < steps; ++i) {
            mixture->OnTriggerStay2D(area(with));
            frames(1);
        }
    }

    GameObject* bowlObject;
    GameObject* spoon;
    GameObject* spoonHint;
    game::ESMPh1Mixture* mixture;
};

struct MixingTagCase {
    const char* tag;
    bool stirs;
};

struct EyeShadowMixingTagTest : EyeShadowMixingTest,
                                ::testing::WithParamInterface<MixingTagCase> {};

// Another tool over the bowl neither stirs nor uses up the 51 settling steps.
TEST_P(EyeShadowMixingTagTest, OnlyThisLevelsSpoonStirs) {
    // The ignored steps plus one make one counted stir. After a wrong tool the spoon still needs
    // the full number to reach 1, which shows that nothing was used up; after the right one the
    // second batch falls into the wait and the count stays at 1.
    const MixingTagCase c = GetParam();
    GameObject& over = tool("Over", c.tag);
    stir(over, game::MixingStation::kIgnoredSteps + 1);
    EXPECT_EQ(mixture->stirSteps(), c.stirs ? 1 : 0) << c.tag;
    EXPECT_EQ(esm->Ingredents->activeSelf(), !c.stirs) << c.tag;
    stir(*spoon, game::MixingStation::kIgnoredSteps + 1);  // within the 2 s wait
    EXPECT_EQ(mixture->stirSteps(), 1) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(Tags, EyeShadowMixingTagTest,
                         ::testing::Values(MixingTagCase{"Collision_ob_5", true},
                                           MixingTagCase{"Collision_ob_6", false},  // the bowl
                                           MixingTagCase{"Collision_ob_4", false},  // glitter
                                           MixingTagCase{"Collision_ob", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(EyeShadowMixingTest, TheDoneMixtureKeepsItsSizeAndOpensTheCompactPanel) {
    // Chooses the second colour, so the final picture must come from its set and not from the
    // default first one.
    esm->CarryonIndex = 1;
    const glm::vec2 size = mixture->transform().sizeDelta();
    stir(*spoon, game::MixingStation::kIgnoredSteps + 1);
    // The batch before the loop counts the first stir; each of these three outlasts a wait, which
    // together bring the mixture to its last picture.
    for (int step = 0; step < 3; ++step) stir(*spoon, 125);  // each wait is 2 s
    auto* image = mixture->gameObject().getComponent<engine::Image>();
    EXPECT_EQ(image->sprite->name, "teal2");
    EXPECT_EQ(mixture->transform().sizeDelta(), size);
    EXPECT_FALSE(spoon->activeSelf());
    EXPECT_FALSE(spoonHint->activeSelf());
    EXPECT_FALSE(esm->SC_Tiny->gameObject().activeSelf());
    seconds(1.1);  // the bowl slides to its place first
    EXPECT_TRUE(esm->SC_Tiny->gameObject().activeSelf());
    EXPECT_GE(heard(4), 2);  // the spoon put away, the panel opened
}

// ---- the compact: the bowl pours into it and the next button follows

struct EyeShadowTinTest : EyeShadowTest {
    EyeShadowTinTest() {
        // The collider and the script sit on a child, but toRest() measures this parent, since the
        // whole compact is what slides.
        compact = &rect("Compact", {200, 200});
        GameObject& areaObject = rect("CompactArea", {200, 200}, {}, compact);
        areaObject.addComponent<engine::BoxCollider2D>().size = {200, 200};
        tin = &areaObject.addComponent<game::ESMPh1TinyCollsion>();
        tin->ESM = esm;
        tin->T_bowl_pos = &place("PourPose", {150, 250});
        tin->T_bowl_pos->setRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 0, 1)));
        tin->Tin_Pos = &place("CompactRest", {0, -200});
        tin->Ob_Mixture = &rect("CompactLayer", {100, 50}, {}, compact);
        tin->Ob_Mixture->transform().setLocalScale({0.1f, 0.1f, 1});
        tin->P_Mixture = &rect("Stream", {1, 1}).addComponent<engine::ParticleSystem>();
        esm->Ob_Tiny_indica = &rect("CompactHint", {10, 10});
        esm->Ob_Tiny_indica->addComponent<engine::Image>();
        esm->Ph1nxt_btn_ob = &hidden("Next");
        GameObject& panel = rect("CompactPanel", {10, 10});
        designerTween(panel, "Out");
        esm->SC_Tiny = &panel.addComponent<engine::ScrollRect>();
        frames(1);
    }

    // The bowl's layer is set before the trigger call, as that call starts the pour. With another
    // tool's tag the same steps serve to show that nothing starts.
    GameObject& pour(const char* tag) {
        GameObject& bowl = tool("Bowl", tag);
        tin->img_Mixture = &image("BowlLayer", &bowl);
        tin->OnTriggerEnter2D(area(bowl));
        return bowl;
    }
    float toRest() {
        return glm::distance(compact->transform().position(), tin->Tin_Pos->position());
    }

    GameObject* compact;
    game::ESMPh1TinyCollsion* tin;
};

// Above the compact, tilt, pour, upright, away to the right (1 s each),
// then the compact slides to its place: the next button 6 s after the drop.
TEST_F(EyeShadowTinTest, TheNextButtonShowsSixSecondsAfterTheDrop) {
    // The starting distance makes the later limits relative: at 5.8 s more than a tenth of the way
    // must remain, at 6.1 s no more than a thousandth.
    const float away = toRest();
    GameObject& bowl = pour(game::ESMPh1TinyCollsion::kBowlTag);
    EXPECT_FALSE(esm->Ob_Tiny_indica->activeSelf());
    EXPECT_FALSE(drags(bowl));
    seconds(3.05);
    EXPECT_NEAR(tin->img_Mixture->fillAmount, 0.0f, 1e-4f);
    EXPECT_NEAR(tin->Ob_Mixture->transform().localScale().x, 1.0f, 1e-4f);
    // This makes 5.0 s, the end of the bowl's own path; the 30 units of slack allow for it being
    // slightly short of 1500 at that frame.
    seconds(1.95);
    EXPECT_NEAR(bowl.transform().position().x, 1500.0f, 30.0f);
    seconds(0.8);
    EXPECT_FALSE(esm->Ph1nxt_btn_ob->activeSelf());
    EXPECT_FALSE(bowl.activeSelf());
    EXPECT_GT(toRest(), 0.1f * away);  // still sliding
    seconds(0.3);
    EXPECT_TRUE(esm->Ph1nxt_btn_ob->activeSelf());
    EXPECT_NEAR(toRest(), 0.0f, 1e-3f * away);
    EXPECT_EQ(heard(4), 1);
}

struct EyeShadowTinTagTest : EyeShadowTinTest, ::testing::WithParamInterface<const char*> {};

TEST_P(EyeShadowTinTagTest, OtherToolsPassOverTheCompact) {
    GameObject& other = pour(GetParam());
    seconds(6.5);
    EXPECT_TRUE(drags(other));
    EXPECT_TRUE(esm->Ob_Tiny_indica->activeSelf());
    EXPECT_FALSE(esm->Ph1nxt_btn_ob->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tags, EyeShadowTinTagTest,
                         ::testing::Values("Collision_ob_5",  // the spoon
                                           "Collision_ob",    // another level's bowl
                                           "Collision_ob_2"));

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
    // Both objects get the same 1 s tween from scale 0, so a difference after the second choice
    // comes only from how CarryonSelection treats them.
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

    // At 0.5 s both are partway. One frame after the second choice the piece is nearly at 0 again,
    // while the grater has kept its progress.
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
        // Closed from the start; painting the left eye to completion must open it.
        area(right->gameObject()).setEnabled(false);
        bud = &tool("Bud", "Collision_ob");
        frames(1);
    }

    template <class Eye>
    Eye& eye(const std::string& name) {
        // Both eyes lie on the same spot, so the one bud overlaps both at once and the trigger
        // state decides which takes paint.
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
    // About 2 s in, the left is full and has stopped taking paint, and the right has begun
    // although the bud was not moved.
    seconds(1.5);
    EXPECT_GE(left->shadow(), 1.0f);
    EXPECT_FALSE(triggers(left->gameObject()));
    EXPECT_TRUE(left->RightEyeIndica->activeSelf());
    EXPECT_GT(right->shadow(), 0.0f);
    // By about 3.5 s the right has finished too, which ends the phase: the bar is ticked, the next
    // button shows and the bud is locked.
    seconds(1.5);
    EXPECT_TRUE(barTicked(game::EysShadeMaking::kEyesDone));
    EXPECT_TRUE(esm->Ph2nxt_btn_ob->activeSelf());
    EXPECT_FALSE(drags(*bud));
}

}  // namespace

/*
 * Drives the stations of the blush-on level in a scene built in code and checks when and how each
 * hands over to the next. BlushOnTest makes the level manager with its bar, ingredients, panels
 * and buttons; the bowl, cutting board, compact and cheeks fixtures derive from it and add one
 * station with its tools. A test either calls the station's trigger handler itself or moves a tool
 * over the collider and lets physics find it, then runs frames up to and past the expected moment.
 * Results are read from bar sprites, active flags, tweens and colours.
 */
#include <functional>

#include "../../stations/station_fixture.h"
#include "levels/blush_on/blush_on_manager.h"
#include "levels/blush_on/bo_ph3_face_collision.h"
#include "levels/blush_on/bowl_script.h"
#include "levels/blush_on/tin_script.h"
#include "platform/ui/scroll_rect.h"
#include "stations/cutting_board.h"

namespace {

using engine::GameObject;

// The blush-on level script beside the lipstick fixture's frame and sounds:
// its ingredient bar of five, the ingredients the bowl brings in turn, the
// panels the stations send out and the next buttons they show.
struct BlushOnTest : test::StationFixture {
    BlushOnTest() {
        bm = &rect("BlushOn", {1, 1}).addComponent<game::BlushOnManager>();
        bm->selectSprite = select;
        bm->deselectSprite = sprite("deselect");
        // Entries start with the deselect sprite, which is what lets barTicked() tell a ticked
        // one. The image and the button sit on the same object because barTicked() goes from the
        // button to the image.
        for (int i = 0; i < 5; ++i) {
            GameObject& entry = rect("Bar" + std::to_string(i), {80, 80});
            entry.addComponent<engine::Image>().sprite = bm->deselectSprite;
            bm->ingredientBar.push_back(&entry.addComponent<engine::Button>());
        }
        for (auto* next : {&bm->CoconutCream, &bm->MedicalSyrup, &bm->Powder_Cup_Ob}) {
            *next = &hidden("Ingredient");
            designerTween(**next, "In");
        }
        bm->ob_nxt = &hidden("FruitNext");
        bm->Knife_Indica = &rect("KnifeHint", {10, 10});
        bm->Knife_Indica->addComponent<engine::Image>();
        bm->SC_Second = &panel("Fruits");
        bm->SC_Tiny = &panel("Compacts");
        bm->Ph2_Next_btn = &button("BowlNext");
        bm->Ph3_Next_btn = &button("BlushNext");
        // Two clearly different colours: the fixtures that check a pour set Fruit_index to 1, so a
        // station that ignored the index and used entry 0 would fail.
        bm->C_Particles = {{1, 0.4f, 0.5f, 1}, {0.9f, 0.2f, 0.2f, 1}};
        frames(1);
    }

    // A scroll panel whose "Out" is short, so a second send-out can be told apart.
    engine::ScrollRect& panel(const std::string& name) {
        GameObject& go = rect(name, {300, 100}, {0, 800});
        designerTween(go, "Out");
        return go.addComponent<engine::ScrollRect>();
    }
    engine::Button& button(const std::string& name) {
        GameObject& go = hidden(name);
        return go.addComponent<engine::Button>();
    }
    static bool playing(GameObject& go, const char* id) {
        for (auto* t : go.getComponents<engine::DesignerTween>())
            if (t->id == id && t->IsPlaying()) return true;
        return false;
    }
    bool barTicked(int entry) {
        return bm->ingredientBar[entry]->gameObject().getComponent<engine::Image>()->sprite ==
               select;
    }
    static bool shown(const engine::Button* b) { return b->gameObject().activeSelf(); }

    game::BlushOnManager* bm;
};

// ---- the bowl: each routine's length from the drop to its hand-over

struct BlushBowlTest : BlushOnTest {
    // Things the routines must make appear start at the other extreme: layers at zero scale,
    // images disabled or with alpha 0, the spoon inactive. A check for the end value then proves
    // that the routine did the work.
    BlushBowlTest() {
        GameObject& bowlObject = rect("Bowl", {300, 200}, {0, 200});
        bowlObject.addComponent<engine::BoxCollider2D>().size = {300, 200};
        bowl = &bowlObject.addComponent<game::BowlScript>();
        bowl->BM = bm;
        bowl->Juice_pos = &place("JuicePos", {200, 400});
        bowl->MedicalSyrup_Pos = &place("SyrupPos", {150, 420});
        bowl->Powder_Pos = &place("PowderPos", {-150, 420});
        bowl->Bowl_Pos = &place("StirPlace", {0, 0});
        bowl->JuiceUpperLayer = &image("JugUpper");
        bowl->JuiceLowerLayer = &image("JugLower");
        bowl->Juice_Layer = &image("Stream");
        bowl->Juice_Particles = &rect("Drops", {1, 1}).addComponent<engine::ParticleSystem>();
        bowl->Bowl_JuiceBowlLayer = &grown("JuiceInBowl", bowlObject);
        bowl->Coconut_Cream_layer = &rect("CreamOnScoop", {40, 40});
        bowl->Coconut_Cream_InBowl = &rect("CreamInBowl", {40, 40}, {}, &bowlObject);
        bowl->Coconut_Cream_InBowl->addComponent<engine::Image>().setEnabled(false);
        bowl->Medical_syrup_Undroping = &image("BottleStill");
        bowl->Medical_syrup_droping = &image("BottlePouring");
        bowl->Medical_syrup_droping->color.a = 0.0f;
        bowl->Medical_syrup_Layer = &grown("SyrupInBowl", bowlObject);
        bowl->P_Medical_syrup = &rect("Syrup", {1, 1}).addComponent<engine::ParticleSystem>();
        bowl->img_Powder_layer = &image("PowderInCup");
        bowl->img_powder_layerInbowl = &image("PowderInBowl", &bowlObject);
        bowl->img_powder_layerInbowl->color.a = 0.0f;
        bowl->P_Powder = &rect("Dust", {1, 1}).addComponent<engine::ParticleSystem>();
        // This spoon wears a tag that is no ingredient for the bowl; the bowl brings it into play
        // only through Spoon_ob.
        spoon = &tool("Spoon", "Collision_ob_6");
        spoonHint = &hidden("SpoonDragHint");
        spoon->getComponent<game::MyDragScript>()->IndicatorImg = spoonHint;
        spoonHint->getComponent<engine::Image>()->setEnabled(false);
        spoon->setActive(false);
        bowl->Spoon_ob = spoon;
        bowl->Spoon_ob_Indica = &hidden("SpoonHint");
        bowl->img_Indic = &image("BowlHint", &bowlObject);
        bm->Fruit_index = 1;
        frames(1);
    }

    GameObject& grown(const std::string& name, GameObject& parent) {
        GameObject& go = rect(name, {100, 40}, {}, &parent);
        go.transform().setLocalScale({0, 0, 1});
        return go;
    }
    // Calls the handler directly, so the ingredient need not be moved over the bowl and the
    // routine's time starts at this call, not at a later physics step.
    void drop(GameObject& ingredient) { bowl->OnTriggerEnter2D(area(ingredient)); }
    bool atStirPlace() {
        return glm::distance(bowl->transform().position(), bowl->Bowl_Pos->position()) < 1e-3f;
    }
    bool bowlHintShows() { return bowl->img_Indic->enabled(); }

    game::BowlScript* bowl;
    GameObject* spoon;
    GameObject* spoonHint;
};

// One routine: the tag that starts it, its length and a predicate for its result. The predicate is
// asked twice and must be false shortly before the end and true shortly after, so it has to test
// something the fixture does not already start with.
struct BowlCase {
    const char* name;
    const char* tag;
    double seconds;  // from the drop to the hand-over
    std::function<bool(BlushBowlTest&)> handedOver;
};

struct BlushBowlRoutineTest : BlushBowlTest, ::testing::WithParamInterface<BowlCase> {};

// Brackets the hand-over within 0.2 s either way: the juice, with 4.0 s, must not have handed over
// at 3.8 s and must have at 4.2 s.
TEST_P(BlushBowlRoutineTest, TakesTheIngredientAndHandsOverWhenTheRoutineEnds) {
    const BowlCase& c = GetParam();
    GameObject& ingredient = tool(c.name, c.tag);
    drop(ingredient);
    EXPECT_FALSE(drags(ingredient));
    EXPECT_FALSE(triggers(ingredient));
    EXPECT_FALSE(bowlHintShows());
    seconds(c.seconds - 0.2);
    EXPECT_FALSE(c.handedOver(*this)) << c.name << " ended early";
    seconds(0.4);
    EXPECT_TRUE(c.handedOver(*this)) << c.name << " did not hand over";
}

// The bar's order is not the order of the routines: the cream ticks entry 1, the syrup entry 3 and
// the powder entry 2.
INSTANTIATE_TEST_SUITE_P(
    Routines, BlushBowlRoutineTest,
    ::testing::Values(
        // The juice brings the coconut cream without ticking the bar: the
        // grinder has ticked the juice already.
        BowlCase{"juice", "Collision_ob", 4.0,
                 [](BlushBowlTest& t) {
                     return t.bm->CoconutCream->activeSelf() && !t.barTicked(0) && !t.barTicked(1);
                 }},
        BowlCase{"cream", "Collision_ob_2", 4.0,
                 [](BlushBowlTest& t) {
                     return t.barTicked(1) && t.bm->MedicalSyrup->activeSelf() &&
                            t.bowl->Coconut_Cream_InBowl->getComponent<engine::Image>()->enabled();
                 }},
        BowlCase{
            "syrup", "Collision_ob_3", 5.0,
            [](BlushBowlTest& t) { return t.barTicked(3) && t.bm->Powder_Cup_Ob->activeSelf(); }},
        // After the powder the spoon comes with its hints.
        BowlCase{"powder", "Collision_ob_4", 4.0,
                 [](BlushBowlTest& t) {
                     return t.barTicked(2) && t.spoon->activeSelf() &&
                            t.bowl->Spoon_ob_Indica->activeSelf() &&
                            t.spoonHint->getComponent<engine::Image>()->enabled();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour is set in the drop call itself, so it is checked before time runs. At 4.2 s the 4 s
// routine is over: the stream is empty, the layer in the bowl has grown from scale 0 to 1 and the
// jug's lower layer has faded out.
TEST_F(BlushBowlTest, TheJuicePoursInTheChosenFruitsColour) {
    drop(tool("Jug", "Collision_ob"));
    EXPECT_EQ(bowl->Juice_Particles->startColor, bm->C_Particles[1]);
    seconds(4.2);
    EXPECT_NEAR(bowl->Juice_Layer->fillAmount, 0.0f, 1e-4f);
    EXPECT_NEAR(bowl->Bowl_JuiceBowlLayer->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bowl->JuiceLowerLayer->color.a, 0.0f, 1e-4f);
}

TEST_F(BlushBowlTest, AfterThePowderTheBowlMovesToItsStirringPlace) {
    drop(tool("Cup", "Collision_ob_4"));
    seconds(4.1);
    EXPECT_FALSE(atStirPlace());
    seconds(0.5);
    EXPECT_TRUE(atStirPlace());
}

// A spoon brought straight to the bowl is taken at once, without the hints
// the powder's hand-over shows.
TEST_F(BlushBowlTest, TheSpoonDroppedOnTheBowlIsTakenAtOnce) {
    GameObject& other = tool("LooseSpoon", "Collision_ob_5");
    drop(other);
    EXPECT_FALSE(other.activeSelf());
    EXPECT_FALSE(drags(other));
    EXPECT_FALSE(bowlHintShows());
    EXPECT_TRUE(spoon->activeSelf());
    EXPECT_FALSE(bowl->Spoon_ob_Indica->activeSelf());
    EXPECT_FALSE(spoonHint->getComponent<engine::Image>()->enabled());
    seconds(0.4);
    EXPECT_FALSE(atStirPlace());
    seconds(0.2);
    EXPECT_TRUE(atStirPlace());
}

// Tags are compared exactly; the stirring spoon belongs to the mixture.
TEST_F(BlushBowlTest, AnUnrecognisedTagChangesNothing) {
    // The four tags share one bowl, so the checks after the loop cover the sum of all the drops.
    // The second tag differs from the juice's only in the case of its first letter.
    for (const char* tag : {"Collision_ob_6", "collision_ob", "Untagged", ""}) {
        GameObject& other = tool("Other", tag);
        const glm::vec3 at = other.transform().position();
        drop(other);
        seconds(6);
        EXPECT_TRUE(drags(other)) << tag;
        EXPECT_TRUE(triggers(other)) << tag;
        EXPECT_EQ(other.transform().position(), at) << tag;
    }
    EXPECT_TRUE(bowlHintShows());
    EXPECT_FALSE(spoon->activeSelf());
    for (GameObject* next : {bm->CoconutCream.get(), bm->MedicalSyrup.get()})
        EXPECT_FALSE(next->activeSelf());
    for (int entry = 0; entry < 5; ++entry) EXPECT_FALSE(barTicked(entry));
    EXPECT_FALSE(atStirPlace());
}

// ---- the cutting board: one knife drop per cut, the last cut frees two slices

struct CuttingBoardTest : BlushOnTest {
    // A fruit of `n` slices side by side; only the first cut position takes the knife.
    void build(int n) {
        GameObject& fruit = rect("Fruit", {400, 200}, {0, 0});
        board = &fruit.addComponent<game::FM1Ph1MultipleCut>();
        board->BM = bm;
        board->FMM1 = bm;  // the level's own knife hint and fruit panel
        board->B_BlushOn = true;
        for (int i = 0; i < n; ++i) {
            GameObject& slice =
                rect("Slice" + std::to_string(i), {60, 200}, {-150.0f + 100.0f * i, 0}, &fruit);
            slice.addComponent<engine::BoxCollider2D>().size = {60, 200};
            slice.addComponent<engine::Image>();
            designerTween(slice, "Cut");
            // freed() counts a slice only while its tween plays, so the tween has to outlast the
            // test: the longest case, three cuts of about 3.1 s each, ends near 9.3 s.
            slice.getComponent<engine::DesignerTween>()->duration = 30.0f;  // still falling
            if (i > 0) area(slice).setEnabled(false);
            board->Ob_Slices.push_back(&slice);
        }
        // Two knives take turns: this one is shown for the stroke while the dragged one is hidden,
        // then they swap back.
        board->Ob_Knife = &hidden("CuttingKnife");
        board->Knife_T1_Y = &place("CutTop", {0, 150});
        board->Knife_T2_Y = &place("CutBottom", {0, -150});
        board->Knife_T3_Y = &place("Parked", {0, 700});
        board->Knife_T_Final = &place("KnifeRest", {400, -500});
        board->SC = &panel("Tools");
        knife = &tool("Knife", "Collision_ob");
        // Parked clear of the slices before the first frames run, so that no physics step finds
        // the knife on the fruit before a test drops it.
        knife->transform().setPosition(board->Knife_T_Final->position());
        frames(2);
    }

    // The knife let go over slice `i`, then physics steps.
    void dropOn(int i) {
        // The overlap is left to physics instead of calling the handler, because the tests depend
        // on disabled slice colliders being passed over.
        knife->transform().setPosition(board->Ob_Slices[i]->transform().position());
        frames(3);
    }
    bool freed(int i) { return playing(*board->Ob_Slices[i], "Cut"); }
    int freedCount() {
        int count = 0;
        for (size_t i = 0; i < board->Ob_Slices.size(); ++i) count += freed(int(i));
        return count;
    }
    bool nextShown() { return bm->ob_nxt->activeSelf(); }

    game::FM1Ph1MultipleCut* board = nullptr;
    GameObject* knife = nullptr;
};

struct BoardCase {
    int slices;
    int drops;
};

struct CuttingBoardCaseTest : CuttingBoardTest, ::testing::WithParamInterface<BoardCase> {};

// For four slices the freed count after each drop goes 1, 2, 4. One round lasts about 3.1 s: 1.1 s
// to the end of the stroke and 2 s until the dragged knife is back at its rest.
TEST_P(CuttingBoardCaseTest, EachDropFreesASliceAndTheLastFreesTwo) {
    const BoardCase c = GetParam();
    build(c.slices);
    for (int d = 0; d < c.drops; ++d) {
        const bool last = d == c.drops - 1;
        EXPECT_FALSE(nextShown()) << "before drop " << d;
        dropOn(d);
        EXPECT_FALSE(knife->activeSelf()) << "the dragged knife hides";
        EXPECT_TRUE(board->Ob_Knife->activeSelf());
        seconds(1.1);  // the pause, then the stroke
        EXPECT_EQ(freedCount(), last ? c.slices : d + 1) << "after drop " << d;
        if (!last) {
            EXPECT_FALSE(triggers(*board->Ob_Slices[d]));
        }
        seconds(2.0);  // the knife comes back
        EXPECT_FALSE(board->Ob_Knife->activeSelf());
        EXPECT_TRUE(knife->activeSelf());
        EXPECT_NEAR(glm::distance(knife->transform().position(), board->Knife_T_Final->position()),
                    0.0f, 1e-3f);
        EXPECT_EQ(drags(*knife), !last);
        if (!last) {
            EXPECT_TRUE(triggers(*board->Ob_Slices[d + 1]));
        }
    }
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(freedCount(), c.slices);
}

INSTANTIATE_TEST_SUITE_P(Slices, CuttingBoardCaseTest,
                         ::testing::Values(BoardCase{2, 1}, BoardCase{4, 3}));

// Slice 0 is left alone, so the cut counter stays at 0 and slices 1 to 3 stay closed through all
// three drops. The 1.5 s wait is long enough for a stroke, which frees its slice within 1.1 s in
// the case test.
TEST_F(CuttingBoardTest, AKnifeOnASliceNotYetReachedDoesNothing) {
    build(4);
    for (int slice : {1, 2, 3}) {
        dropOn(slice);
        seconds(1.5);
        EXPECT_TRUE(knife->activeSelf()) << slice;
        EXPECT_TRUE(drags(*knife)) << slice;
        EXPECT_FALSE(board->Ob_Knife->activeSelf()) << slice;
    }
    EXPECT_EQ(board->Slice_Counter, 0);
    EXPECT_EQ(freedCount(), 0);
    EXPECT_FALSE(playing(board->SC->gameObject(), "Out"));
}

// The fruit panel leaves at the first cut only; the tools' panel at each.
TEST_F(CuttingBoardTest, TheFruitPanelIsSentOutOnlyAtTheFirstCut) {
    build(4);
    GameObject& fruits = bm->SC_Second->gameObject();
    GameObject& tools = board->SC->gameObject();
    dropOn(0);
    EXPECT_TRUE(playing(fruits, "Out"));
    EXPECT_TRUE(playing(tools, "Out"));
    seconds(3.1);
    for (int cut : {1, 2}) {
        // Asserted rather than expected: with the first send-out still running, the check after
        // the next drop could not tell it from a second one.
        ASSERT_FALSE(playing(fruits, "Out"));
        dropOn(cut);
        EXPECT_FALSE(playing(fruits, "Out")) << cut;
        EXPECT_TRUE(playing(tools, "Out")) << cut;
        seconds(3.1);
    }
    EXPECT_TRUE(nextShown());
}

TEST_F(CuttingBoardTest, TheKnifeHintHidesForEachCutAndComesBackForTheNext) {
    build(4);
    dropOn(0);
    EXPECT_FALSE(bm->Knife_Indica->activeSelf());
    seconds(3.1);
    EXPECT_TRUE(bm->Knife_Indica->activeSelf());
    EXPECT_TRUE(bm->Knife_Indica->getComponent<engine::Image>()->enabled());
}

// ---- the compact: the pour ends with the next button 6 s after the drop

struct CompactTest : BlushOnTest {
    CompactTest() {
        GameObject& compact = rect("Compact", {200, 200}, {0, 300});
        // The script sits on the child that carries the collider, while the compact that moves is
        // its parent; the arrival check therefore reads the parent's position.
        GameObject& mouth = rect("Mouth", {200, 200}, {}, &compact);
        mouth.addComponent<engine::BoxCollider2D>().size = {200, 200};
        tin = &mouth.addComponent<game::TinScript>();
        tin->BM = bm;
        tin->T_bowl_pos = &place("PourPose", {150, 550});
        tin->T_bowl_pos->setRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 0, 1)));
        tin->Tin_Pos = &place("CompactRest", {0, 150});
        tin->Ob_Mixture = &rect("BlushInCompact", {100, 50}, {}, &compact);
        tin->Ob_Mixture->transform().setLocalScale({0.1f, 0.1f, 1});
        tin->P_Mixture = &rect("Stream", {1, 1}).addComponent<engine::ParticleSystem>();
        tin->Bowl_Indica = &rect("BowlHint", {10, 10});
        tin->Bowl_Indica->addComponent<engine::Image>();
        // The bowl carries the same tag as the juice at the bowl and the knife at the board: a tag
        // has meaning only to the station it is dropped on.
        bowl = &tool("Bowl", "Collision_ob");
        tin->img_Mixture = &image("Mixture", bowl);
        bm->Fruit_index = 1;
        frames(1);
    }
    game::TinScript* tin = nullptr;
    GameObject* bowl = nullptr;
};

// The drop sends out the panel, locks the bowl and sets the colour at once. The later checks add
// up from it: the bowl is empty at 3.1 s, no button shows at 5.8 s, and it is there at 6.1 s.
TEST_F(CompactTest, ThePourEndsWithTheNextButtonSixSecondsAfterTheDrop) {
    tin->OnTriggerEnter2D(area(*bowl));
    EXPECT_TRUE(playing(bm->SC_Tiny->gameObject(), "Out"));
    EXPECT_FALSE(drags(*bowl));
    EXPECT_FALSE(triggers(*bowl));
    EXPECT_EQ(tin->P_Mixture->startColor, bm->C_Particles[1]);
    seconds(3.1);
    EXPECT_FALSE(tin->Bowl_Indica->activeSelf());
    EXPECT_NEAR(tin->img_Mixture->fillAmount, 0.0f, 1e-4f);
    EXPECT_NEAR(tin->Ob_Mixture->transform().localScale().x, 1.0f, 1e-4f);
    seconds(2.7);
    EXPECT_FALSE(shown(bm->Ph2_Next_btn.get()));
    seconds(0.3);
    EXPECT_TRUE(shown(bm->Ph2_Next_btn.get()));
    EXPECT_FALSE(bowl->activeSelf());
    EXPECT_NEAR(glm::distance(tin->transform().parent()->position(), tin->Tin_Pos->position()),
                0.0f, 1e-3f);
}

// 7 s is longer than the whole 6 s pour, so a pour begun by the brush would have shown its button.
TEST_F(CompactTest, OtherToolsPassOverTheCompact) {
    GameObject& brush = tool("Brush", "Collision_ob_2");
    tin->OnTriggerEnter2D(area(brush));
    seconds(7);
    EXPECT_TRUE(drags(brush));
    EXPECT_FALSE(shown(bm->Ph2_Next_btn.get()));
    EXPECT_FALSE(playing(bm->SC_Tiny->gameObject(), "Out"));
}

// ---- the cheeks: every physics step of the loaded brush adds blush

struct CheeksTest : BlushOnTest {
    CheeksTest() {
        GameObject& face = rect("Cheeks", {300, 120}, {0, 300});
        face.addComponent<engine::BoxCollider2D>().size = {300, 120};
        cheeks = &face.addComponent<game::BOPh3FaceCollision>();
        cheeks->BM = bm;
        cheeks->img_Blush = &image("Blush", &face);
        cheeks->img_Blush->color.a = 0.0f;
        cheeks->Indica = &rect("FaceHint", {10, 10});
        cheeks->Indica->addComponent<engine::Image>();
        cheeks->Ob_Table = &rect("Table", {300, 100}, {0, -700});
        designerTween(*cheeks->Ob_Table, "Out");
        brush = &tool("Brush", "Collision_ob");
        away(*brush);
        step(2);
    }

    // One physics step per frame, so strokes are counted in steps.
    void step(int n) { frames(n, engine::Clock::kFixedStep); }
    void over(GameObject& tool) { tool.transform().setPosition(cheeks->transform().position()); }
    void away(GameObject& tool) {
        tool.transform().setPosition(cheeks->transform().position() + glm::vec3(0, -4, 0));
    }
    bool done() { return shown(bm->Ph3_Next_btn.get()); }

    // Strokes of `length` steps with pauses between them, until the blush
    // is done; the steps of overlap counted. Each stroke's touch is the
    // overlap's first step (an enter); the steps after it are the overlap.
    int overlapStepsToFinish(int length) {
        // Only steps after the enter are counted: with length 6 a full stroke adds 5, so 201 is
        // reached on the first counted step of the 41st stroke. The length must be at least 2, as
        // a stroke of 1 counts nothing and would not approach the 1000-step limit, which ends the
        // loop when the blush does not complete.
        int overlap = 0;
        while (!done() && overlap < 1000) {
            over(*brush);
            step(1);
            for (int i = 1; i < length && !done(); ++i, ++overlap) step(1);
            away(*brush);
            // The pause lets physics register the exit, so the next over() begins with a new
            // enter.
            step(5);
        }
        return overlap;
    }

    game::BOPh3FaceCollision* cheeks = nullptr;
    GameObject* brush = nullptr;
};

struct StrokeTest : CheeksTest, ::testing::WithParamInterface<int> {};

// 1 / 0.005 steps, and the one that passes the bound in single precision.
TEST_P(StrokeTest, TheBlushIsDoneAfterTheSameOverlapInShortStrokesAsInOneLongOne) {
    EXPECT_EQ(overlapStepsToFinish(GetParam()), 201);
    EXPECT_TRUE(barTicked(4));
    EXPECT_FALSE(drags(*brush));
    EXPECT_FALSE(triggers(*brush));
    EXPECT_FALSE(toolPlaying());
    EXPECT_GE(cheeks->blushAmount(), 1.0f);
}

// 1000 is longer than the blush takes, so it is a single stroke. The others need several: 67 gives
// 66 counted steps a stroke, so three full strokes make 198 and the fourth adds the last 3.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeTest, ::testing::Values(1000, 67, 25, 6));

// Twenty steps are far below the roughly 200 needed, so the lift interrupts the blush; the two
// steps after it are enough for the exit to be handled.
TEST_F(CheeksTest, LiftingTheBrushEarlyStopsTheSoundAndShowsTheHintAgain) {
    over(*brush);
    step(20);
    EXPECT_FALSE(cheeks->Indica->activeSelf());
    EXPECT_TRUE(toolPlaying());
    EXPECT_GT(cheeks->blushAmount(), 0.0f);
    away(*brush);
    step(2);
    EXPECT_TRUE(cheeks->Indica->activeSelf());
    EXPECT_TRUE(cheeks->Indica->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(toolPlaying());
    EXPECT_FALSE(done());
}

// The brush is also moved away after the last stroke, which is the moment an early lift brings the
// hint back. Here its image must stay disabled even so.
TEST_F(CheeksTest, AfterTheBoundTheHintStaysInvisible) {
    overlapStepsToFinish(1000);
    EXPECT_FALSE(cheeks->Indica->getComponent<engine::Image>()->enabled());
}

// 300 steps would be enough for the brush to finish, so the zero amount is due to the tag. The
// amount and the picture's alpha are checked apart, since either could change without the other.
TEST_F(CheeksTest, TheShowerOverTheCheeksDoesNothing) {
    GameObject& shower = tool("Shower", "Collision_ob_2");
    over(shower);
    step(300);
    EXPECT_FLOAT_EQ(cheeks->blushAmount(), 0.0f);
    EXPECT_FLOAT_EQ(cheeks->img_Blush->color.a, 0.0f);
    EXPECT_FALSE(toolPlaying());
    EXPECT_TRUE(cheeks->Indica->activeSelf());
    EXPECT_FALSE(done());
    EXPECT_FALSE(barTicked(4));
    away(shower);
    step(2);
    EXPECT_TRUE(drags(shower));
}

}  // namespace

/*
 * Drives the first face mask level's manager, and the bowl, mixture, face and scratch components
 * linked to it, by calling their handlers directly instead of sending pointer input. The shared
 * fixture builds a small level whose sprites and colours encode the fruit number, so a test can
 * read back which fruit was used. Choosing a fruit or an ingredient stores an index in the
 * manager, and the later steps draw on both. Timed steps are checked just before and just after
 * their expected end, and contact steps are counted call by call.
 */
#include <string>
#include <vector>

#include "../../stations/station_fixture.h"
#include "levels/face_mask_one/face_mask1_bowl.h"
#include "levels/face_mask_one/face_mask1_face.h"
#include "levels/face_mask_one/face_mask1_manager.h"
#include "levels/face_mask_one/face_mask1_mixture.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/scratch_demo_ui.h"

namespace {

using game::FaceMask1Manager;

// Face mask one's script with eight fruits on their boards, the knife, the
// banana's three looks, the fruit panel (one button per fruit), the
// ingredient panel and tools, the per-fruit pictures, the timer and the
// shower.
struct FaceMaskOneTest : test::StationFixture {
    // The order matters in places: the fruits must exist before the unpeeled look can be parented
    // to the first one, and the timer before its inner watch. The closing frame runs before any
    // test body starts.
    FaceMaskOneTest() {
        GameObject& root = rect("FaceMaskOne", {1, 1});
        fm = &root.addComponent<FaceMask1Manager>();
        fm->selectSprite = select;
        fm->deselectSprite = sprite("deselect");
        for (int i = 0; i < FaceMask1Manager::kFruits; ++i) {
            const std::string n = std::to_string(i);
            fm->Fruits.push_back(&hidden("Fruit" + n));
            fm->FruitsPh2.push_back(&hidden("Plate" + n));
            GameObject& button = rect("Choice" + n, {50, 50});
            button.addComponent<engine::Image>().sprite = fm->deselectSprite;
            designerTween(button, "In");
            fm->btn_Fruits.push_back({{&button.addComponent<engine::Button>()}});
            // All six picture lists get a sprite of the same name for a given fruit, so the name
            // read back later identifies the fruit and not the list it came from.
            for (auto* list :
                 {&fm->Sp_JugJuice_Layer, &fm->Sp_Ph3_BottomLayer, &fm->Sp_Ph3_Upper_Layer,
                  &fm->Sp_Ph3_BowlLayer, &fm->Sp_TinLayer, &fm->Sp_Mask})
                list->push_back(sprite("fruit" + n));
            game::FruitJuice juice;
            // Only the red channel varies, which gives each fruit its own colour: fruit 6 gets
            // {0.6, 0, 0, 1}.
            juice.C_Particles = {i / 10.0f, 0, 0, 1};
            fm->FJ.push_back(juice);
            game::MultiBowlSp bowl;
            // Names join the fruit and ingredient digits, and each entry holds a pair: fruit 5
            // with ingredient 2 gives "mix52" first and "done52" second.
            for (int g = 0; g < 3; ++g)
                bowl.Multibowl.push_back({{sprite("mix" + n + std::to_string(g)),
                                           sprite("done" + n + std::to_string(g))}});
            fm->BMixture.push_back(bowl);
        }
        fm->Knife = &tool("Knife", "Collision_ob");
        designerTween(*fm->Knife, "In");
        // The knife starts hidden, so a test that expects it to be taken away must first show it.
        fm->Knife->setActive(false);
        fm->Ob_Knife_Indica = &rect("KnifeHint", {10, 10});
        fm->Ob_nextbtn = &hidden("Ob_nextbtn");
        fm->SC_Fruits_Indica = &rect("FruitHint", {10, 10});
        GameObject& panel = rect("SC_Fruits", {100, 100});
        designerTween(panel, "Out");
        fm->SC_Fruits = &panel.addComponent<engine::ScrollRect>();
        // This look hangs under fruit 0, which starts hidden itself. The checks read the object's
        // own active flag, so the parent's state doesn't affect them.
        fm->Ob_Banana_Unpeel = &rect("Unpeel", {10, 10}, {}, fm->Fruits[0].get());
        fm->Ob_Banana_Halfpeel = &hidden("Halfpeel");
        fm->Ob_Banana_peeled = &hidden("Peeled");

        fm->Ob_Glycerin = &hidden("Glycerin");
        fm->Ob_MedicalSyrup = &hidden("Syrup");
        fm->Ob_Honey = &hidden("Honey");
        for (auto* t : {fm->Ob_Glycerin.get(), fm->Ob_MedicalSyrup.get(), fm->Ob_Honey.get()})
            designerTween(*t, "In");
        fm->ChooseYourTxt = &rect("Caption", {10, 10});
        GameObject& bar = rect("SC_Ph3Bar", {100, 100});
        designerTween(bar, "Out");
        fm->SC_Ph3Bar = &bar.addComponent<engine::ScrollRect>();
        fm->Ingredents = &rect("Ingredents", {1, 1});

        // Seven image slots are filled here against six sprite lists above. The running counter
        // only keeps the object names apart, from Layer0 to Layer6.
        for (auto* layer :
             {&fm->Img_JugJuice_Layer, &fm->img_Ph3_BottomLayer, &fm->img_Ph3_Upper_Layer,
              &fm->img_Ph3_bowlLayer, &fm->img_TinLayer, &fm->img_Ph4_TinLayer, &fm->img_Mask})
            *layer = &image("Layer" + std::to_string(layers++));
        fm->P_Ph3Jug = &rect("JugStream", {1, 1}).addComponent<engine::ParticleSystem>();
        fm->P_Ph3Bowl = &rect("TinStream", {1, 1}).addComponent<engine::ParticleSystem>();

        fm->Header_txt = &rect("Header", {100, 20}).addComponent<engine::Text>();
        fm->Ob_brush = &tool("Brush", "Collision_ob");
        fm->Ob_Timer = &hidden("Timer");
        designerTween(*fm->Ob_Timer, "In");
        designerTween(*fm->Ob_Timer, "Out");
        fm->img_InnerWatch = &image("InnerWatch", fm->Ob_Timer.get());
        // Starts full so that the timer test can see it drain to zero.
        fm->img_InnerWatch->fillAmount = 1.0f;
        fm->Ob_Shower = &tool("Shower", "Collision_ob_2");
        fm->Ob_Shower->setActive(false);
        fm->Ph4nxt = &hidden("Ph4nxt");
        frames(1);
    }

    // A null reference counts as not shown, and only the object's own flag is read, so an active
    // object under an inactive parent still counts as shown.
    bool shown(const engine::Ref<GameObject>& go) const { return go && go->activeSelf(); }
    std::string spriteOf(engine::Image* image) const { return image->sprite->name; }
    // A button is marked when its image carries the select sprite handed to the manager. Each
    // fruit has exactly one button in this fixture, hence index 0.
    bool marked(int fruit) const {
        return fm->btn_Fruits[fruit].btn[0]->gameObject().getComponent<engine::Image>()->sprite ==
               select;
    }

    FaceMask1Manager* fm = nullptr;
    int layers = 0;
};

// What each group of fruits does to the knife and the phase's next button.
struct FruitCase {
    int fruit;
    bool knifeShown;   // the knife is (still) on the board
    // Looked at only when knifeShown is true; in the other rows the value has no effect.
    bool knifeInPlay;  // it can be dragged at once
    bool next;         // the next button shows at once
};

class FruitGroups : public FaceMaskOneTest, public ::testing::WithParamInterface<FruitCase> {};

TEST_P(FruitGroups, KnifeAndNextButtonFollowTheFruit) {
    const FruitCase c = GetParam();
    // The knife is shown first, so for fruits 1 and 2 its absence afterwards must come from the
    // selection itself.
    fm->Knife->setActive(true);
    fm->FruitsSelection(c.fruit);
    EXPECT_EQ(fm->Fruits_index, c.fruit);
    EXPECT_EQ(shown(fm->Knife), c.knifeShown);
    if (c.knifeShown) {
        EXPECT_EQ(drags(*fm->Knife), c.knifeInPlay);
    }
    EXPECT_EQ(shown(fm->Ob_nextbtn), c.next);
    // Every index is checked, not just the chosen one, so a fruit, plate or mark left on for
    // another index fails, and the message prints that index.
    for (int i = 0; i < FaceMask1Manager::kFruits; ++i) {
        EXPECT_EQ(shown(fm->Fruits[i]), i == c.fruit) << i;
        EXPECT_EQ(shown(fm->FruitsPh2[i]), i == c.fruit) << i;
        EXPECT_EQ(marked(i), i == c.fruit) << i;
    }
    EXPECT_FALSE(shown(fm->SC_Fruits_Indica));
}

// The rows cover three behaviours: fruit 0 leaves the knife draggable at once, 1 and 2 need no
// knife and offer the next button straight away, and 3, 5 and 7 show a knife that can't be dragged
// yet.
INSTANTIATE_TEST_SUITE_P(FaceMaskOne, FruitGroups,
                         ::testing::Values(FruitCase{0, true, true, false},  // sent out by "Out"
                                           FruitCase{1, false, false, true},
                                           FruitCase{2, false, false, true},
                                           FruitCase{3, true, false, false},
                                           FruitCase{5, true, false, false},
                                           FruitCase{7, true, false, false}));

// The knife hint and the unpeeled look are built active, so finding them off proves that the
// selection and the first tap hid them.
TEST_F(FaceMaskOneTest, TheBananaTakesTwoTapsBeforeTheKnifeComesBack) {
    fm->FruitsSelection(0);
    EXPECT_FALSE(shown(fm->Ob_Knife_Indica));
    fm->BananaFirstClick();
    EXPECT_FALSE(shown(fm->Ob_Banana_Unpeel));
    EXPECT_TRUE(shown(fm->Ob_Banana_Halfpeel));
    // Hidden by hand so that only the second tap can be what brings the knife back. The next
    // button must stay off, since peeling alone doesn't finish the phase.
    fm->Knife->setActive(false);
    fm->BananSecondClick();
    EXPECT_TRUE(shown(fm->Knife));
    EXPECT_FALSE(shown(fm->Ob_Banana_Halfpeel));
    EXPECT_TRUE(shown(fm->Ob_Banana_peeled));
    EXPECT_FALSE(shown(fm->Ob_nextbtn));
}

// Fruit 0 changes the knife's state, and this guards against that state leaking into the next
// choice. No frame runs between the choice and the checks, so the knife's tween has had no time to
// finish and both dragging and triggering must still be off.
TEST_F(FaceMaskOneTest, ChoosingAgainAfterTheBananaPutsTheKnifeBackForAFruitToCut) {
    fm->FruitsSelection(0);
    fm->FruitsSelection(4);
    EXPECT_FALSE(shown(fm->Fruits[0]));
    EXPECT_TRUE(shown(fm->Fruits[4]));
    EXPECT_TRUE(shown(fm->Knife));
    EXPECT_FALSE(drags(*fm->Knife));  // until its "In" has brought it
    EXPECT_FALSE(triggers(*fm->Knife));
    EXPECT_FALSE(shown(fm->Ob_nextbtn));
}

TEST_F(FaceMaskOneTest, TheFruitDressesEveryLaterPicture) {
    fm->FruitsSelection(6);
    for (auto* layer : {fm->Img_JugJuice_Layer.get(), fm->img_Ph3_BottomLayer.get(),
                        fm->img_Ph3_Upper_Layer.get(), fm->img_Ph3_bowlLayer.get(),
                        fm->img_TinLayer.get(), fm->img_Ph4_TinLayer.get(), fm->img_Mask.get()})
        EXPECT_EQ(spriteOf(layer), "fruit6");
    // Both streams must take the colour stored for the same index, here a red of 0.6, so the juice
    // matches the pictures.
    EXPECT_EQ(fm->P_Ph3Jug->startColor, fm->FJ[6].C_Particles);
    EXPECT_EQ(fm->P_Ph3Bowl->startColor, fm->FJ[6].C_Particles);
}

// Which ingredient tool each choice shows.
struct IngredientCase {
    int choice;
    bool glycerin, syrup, honey;
};

class IngredientChoice : public FaceMaskOneTest,
                         public ::testing::WithParamInterface<IngredientCase> {};

// The three tools start hidden and the caption starts shown, so each expectation of a shown tool
// or a hidden caption needs the call to have acted.
TEST_P(IngredientChoice, OnlyTheChosenToolComesAndThePanelCloses) {
    const IngredientCase c = GetParam();
    fm->ChooseYouIngridents(c.choice);
    EXPECT_EQ(shown(fm->Ob_Glycerin), c.glycerin);
    EXPECT_EQ(shown(fm->Ob_MedicalSyrup), c.syrup);
    EXPECT_EQ(shown(fm->Ob_Honey), c.honey);
    EXPECT_EQ(fm->IngridentsIndex, c.choice);
    EXPECT_FALSE(shown(fm->ChooseYourTxt));
}

// Choice 3 matches none of the three tools, yet its index must still be stored and the caption
// still hidden.
INSTANTIATE_TEST_SUITE_P(FaceMaskOne, IngredientChoice,
                         ::testing::Values(IngredientCase{0, true, false, false},
                                           IngredientCase{1, false, true, false},
                                           IngredientCase{2, false, false, true},
                                           IngredientCase{3, false, false, false}));

TEST_F(FaceMaskOneTest, TheMixturePicturesFollowFruitAndIngredient) {
    GameObject& mixtureObject = rect("Mixture", {100, 100});
    mixtureObject.addComponent<engine::Image>();
    mixtureObject.addComponent<engine::BoxCollider2D>().size = {100, 100};
    auto& mixture = mixtureObject.addComponent<game::FMM1Ph3Mixture>();
    mixture.FMM1 = fm;
    GameObject& spoon = tool("Spoon", "Collision_ob_6");
    fm->FruitsSelection(5);
    fm->ChooseYouIngridents(2);
    // The bound is inclusive, so the contact is repeated once more than kIgnoredSteps: if the
    // constant were 3, steps 0 to 3 would make four calls. One call fewer would stop while steps
    // are still being ignored.
    for (int step = 0; step <= game::MixingStation::kIgnoredSteps; ++step)
        mixture.OnTriggerStay2D(area(spoon));
    // Fruit 5 and ingredient 2 select the entry, and "mix" rather than "done" shows that the first
    // picture of the pair is in use at this point. The ingredient group must be gone as well.
    EXPECT_EQ(mixtureObject.getComponent<engine::Image>()->sprite->name, "mix52");
    EXPECT_FALSE(fm->Ingredents->activeSelf());
}

TEST_F(FaceMaskOneTest, TheDropperTakesSixSecondsHere) {
    GameObject& bowlObject = rect("Bowl", {300, 200});
    bowlObject.addComponent<engine::BoxCollider2D>().size = {300, 200};
    auto& bowl = bowlObject.addComponent<game::FMM1Ph3BowlColli>();
    bowl.FMM1 = fm;
    bowl.T_Glycerin = &place("T_Glycerin", {100, 250});
    bowl.T_GlycerinDrop = &place("T_GlycerinDrop", {0, 0});
    bowl.img_glycerin = &image("GlycerinLayer", &bowlObject);
    bowl.Spoon = &hidden("Spoon");
    bowl.Ob_Spoon_Indica = &hidden("SpoonHint");
    bowl.Ob_Mixture = &hidden("Mixture");
    GameObject& dropper = tool("Dropper", "Collision_ob_2");
    // The drops start at zero width and height, so neither is visible before the pour begins.
    rect("Drop0", {10, 10}, {}, &dropper).transform().setLocalScale({0, 0, 1});
    rect("Drop1", {10, 10}, {}, &dropper).transform().setLocalScale({0, 0, 1});
    frames(1);

    // A single enter call starts the pour. No stay or exit follows, so everything after it comes
    // from time passing in frames.
    bowl.OnTriggerEnter2D(area(dropper));
    // The two waits add up to 6.1 seconds, which pins the end of the pour between 5.9 and 6.1. The
    // spoon, its hint and the mixture must all have appeared by then.
    seconds(5.9);
    EXPECT_FALSE(bowl.Spoon->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(bowl.Spoon->activeSelf());
    EXPECT_TRUE(bowl.Ob_Spoon_Indica->activeSelf());
    EXPECT_TRUE(bowl.Ob_Mixture->activeSelf());
}

TEST_F(FaceMaskOneTest, TheTimerSetsTheMaskForSixSecondsBeforeTheShower) {
    fm->WatchFun();
    // The caption is compared word for word, while the length of the wait is measured separately
    // by the two time steps below.
    EXPECT_EQ(fm->Header_txt->text, "Wait For Five Seconds");
    EXPECT_TRUE(toolPlaying());
    seconds(5.9);
    EXPECT_FALSE(shown(fm->Ob_Shower));
    // Some fill must remain at 5.9 seconds and none at 6.1, so the watch has to empty together
    // with the wait and not ahead of it.
    EXPECT_GT(fm->img_InnerWatch->fillAmount, 0.0f);
    seconds(0.2);
    EXPECT_TRUE(shown(fm->Ob_Shower));
    EXPECT_FLOAT_EQ(fm->img_InnerWatch->fillAmount, 0.0f);
    EXPECT_EQ(fm->Header_txt->text, "Apply Shower To Face");
    EXPECT_FALSE(toolPlaying());
}

// The painted share as the scratch surface reports it, and whether that
// finishes the mask.
struct PaintCase {
    float restoredShare;
    bool done;
};

class MaskPainting : public FaceMaskOneTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(MaskPainting, TheMaskIsDoneAtEightyPercentPainted) {
    GameObject& revealObject = rect("Reveal", {1, 1});
    auto& reveal = revealObject.addComponent<game::ScratchDemoUI>();
    reveal.SelectMode = engine::ScratchMode::Restore;
    reveal.FMM1 = fm;
    // The mode and the manager link are set before these frames, so the surface has them when it
    // first runs.
    frames(2);
    // In Restore mode the surface reports the share still scratched away.
    reveal.OnEraseProgress(1.0f - GetParam().restoredShare);
    // Finishing the paint must start the wait, so the timer object and the caption are both
    // expected to change, or both to stay as they were.
    EXPECT_EQ(shown(fm->Ob_Timer), GetParam().done);
    EXPECT_EQ(fm->Header_txt->text == "Wait For Five Seconds", GetParam().done);
}

// The edge is inclusive: a painted share of 0.8 is reported as about 0.2 still scratched away and
// finishes the mask, while 0.79 is reported as about 0.21 and doesn't.
INSTANTIATE_TEST_SUITE_P(FaceMaskOne, MaskPainting,
                         ::testing::Values(PaintCase{0.5f, false}, PaintCase{0.79f, false},
                                           PaintCase{0.8f, true}, PaintCase{1.0f, true}));

TEST_F(FaceMaskOneTest, TheShowerWashesMaskAndPimplesOffAndShowsTheNextButton) {
    GameObject& faceObject = rect("Face", {300, 300});
    faceObject.addComponent<engine::BoxCollider2D>().size = {300, 300};
    auto& face = faceObject.addComponent<game::FMM1Ph4FaceCol>();
    face.FMM1 = fm;
    face.P_Shower = &rect("Water", {1, 1}).addComponent<engine::ParticleSystem>();
    face.img_faceMask = &image("DriedMask");
    for (int i = 0; i < 3; ++i) face.img_Pimples.push_back(&image("Pimple" + std::to_string(i)));
    GameObject& shower = *fm->Ob_Shower;
    shower.setActive(true);
    frames(1);

    face.OnTriggerEnter2D(area(shower));
    EXPECT_TRUE(toolPlaying());
    // Two hundred contact steps fall just short. After lifting and returning, one more step
    // completes the rinse, which is possible only if the count survives the exit; a reset would
    // leave it far from done.
    for (int step = 0; step < 200; ++step) face.OnTriggerStay2D(area(shower));
    EXPECT_FALSE(shown(fm->Ph4nxt));
    face.OnTriggerExit2D(area(shower));  // lifted: the rinse carries over
    EXPECT_FALSE(toolPlaying());
    face.OnTriggerEnter2D(area(shower));
    face.OnTriggerStay2D(area(shower));
    EXPECT_TRUE(shown(fm->Ph4nxt));
    for (const auto& pimple : face.img_Pimples) EXPECT_FALSE(pimple->gameObject().activeSelf());
    // Once the rinse is complete the shower must be out of play, neither draggable nor triggering,
    // even though it is still over the face.
    EXPECT_FALSE(drags(shower));
    EXPECT_FALSE(triggers(shower));
    EXPECT_FALSE(toolPlaying());
    // The mask fades over time after the last contact, so its alpha is read only after 1.1
    // seconds.
    seconds(1.1);
    EXPECT_LE(face.img_faceMask->alpha(), 0.0f);  // the mask is gone
}

TEST_F(FaceMaskOneTest, ADifferentToolOverTheFaceWashesNothing) {
    GameObject& faceObject = rect("Face", {300, 300});
    faceObject.addComponent<engine::BoxCollider2D>().size = {300, 300};
    auto& face = faceObject.addComponent<game::FMM1Ph4FaceCol>();
    face.FMM1 = fm;
    frames(1);
    // Three hundred steps are well beyond the 201 that finish the rinse with the shower, so the
    // tool's identity is what blocks progress. No mask image is assigned here, so the alpha is
    // read through the component.
    for (int step = 0; step < 300; ++step) face.OnTriggerStay2D(area(*fm->Ob_brush));
    EXPECT_FLOAT_EQ(face.maskAlpha(), 1.0f);
    EXPECT_FALSE(shown(fm->Ph4nxt));
}

}  // namespace

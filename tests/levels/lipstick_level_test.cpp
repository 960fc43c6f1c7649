/*
 * Tests the lipstick level script by calling its methods directly on a small level built in the
 * fixture. A colour index picks one entry from each of several parallel sprite lists, and that
 * choice has to show on the carry-on, the layers, the bud and the lips. From there the tests
 * follow the closing of the panel, the breaking of the carry-on, the switching of phases, the
 * copying of the character and the opening of the tin. Breaking comes after a choice and the
 * closing of the panel, which is what makes the carry-on tappable.
 */
#include "../stations/station_fixture.h"
#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/ui/scroll_rect.h"

namespace {

// The level script with three colours: the carry-on and its pieces, the
// coloured layers, the bud and the lips, and a choice panel of two buttons
// per colour.
struct LipstickLevelTest : test::StationFixture {
    LipstickLevelTest() {
        // The lists run in parallel: index i must mean the same colour in each of them, as
        // CarryonSelection takes a single index. The names carry that index, so "melt1" on a layer
        // proves colour 1 was used.
        for (int i = 0; i < 3; ++i) {
            const std::string c = std::to_string(i);
            level->Sp_Carryon.push_back(sprite("carryon" + c));
            level->Sp_CarryonB.push_back(sprite("back" + c));
            level->Sp_Carryon_front.push_back(sprite("front" + c));
            level->Sp_MeltingLayer.push_back(sprite("melt" + c));
            level->Sp_Buds.push_back(sprite("bud" + c));
            level->Sp_Lips.push_back(sprite("lips" + c));
            game::btn_SCSecond group;
            for (int b = 0; b < 2; ++b) {
                GameObject& button = rect("Choice" + c + std::to_string(b), {50, 50});
                button.addComponent<engine::Image>();
                designerTween(button, "In");
                group.btn.push_back(&button.addComponent<engine::Button>());
            }
            level->btn_Carryon.push_back(group);
        }
        level->img_Carryon = &image("Carryon");
        // Starts switched off and hidden, so the tests can see the choice bring the picture up and
        // the closing of the panel enable its button.
        level->img_Carryon->gameObject().addComponent<engine::Button>().setEnabled(false);
        level->img_Carryon->gameObject().setActive(false);
        level->img_Carryon_back = &image("Back");
        level->img_Carryon_front = &image("Front");
        // Walks over the addresses of the fields, so each one gets an Image of its own, named
        // Layer0 to Layer7. Sharing one Image would let a layer the script forgot pass unnoticed.
        for (auto* layer : {&level->img_MeltingLayer, &level->img_bowl_Layer, &level->img_Tin_Layer,
                            &level->img_Tin2_Layer, &level->img_Buds, &level->img_Lips,
                            &level->img_lipsfilter, &level->img_lipsCom})
            *layer = &image("Layer" + std::to_string(layerCount++));
        level->SC_Carryon_Indica = &rect("ChoiceHint", {1, 1});
        level->Carryonnxt = &hidden("Carryonnxt");
        level->CarryonBreakIndica = &hidden("BreakHint");
        // All phases begin hidden, so one that is active later was shown by PhaseChange.
        for (int i = 0; i < 3; ++i) level->phases.push_back(&hidden("Phase" + std::to_string(i)));
        frames(1);
    }

    std::string shownOn(engine::Image* image) { return image->sprite->name; }
    // Reads the sprite from the button's own object, where the select and deselect marks are
    // drawn.
    std::string buttonSprite(int group, int b) {
        return level->btn_Carryon[group]
            .btn[b]
            ->gameObject()
            .getComponent<engine::Image>()
            ->sprite->name;
    }

    int layerCount = 0;
};

TEST_F(LipstickLevelTest, TheLastColourChosenPaintsEveryPictureAndMarksOnlyItsButtons) {
    EXPECT_EQ(level->CarryonIndex, 0);
    // Colour 2 goes first so that anything it leaves behind, such as "bud2" or a marked button in
    // group 2, fails the checks for colour 1.
    level->CarryonSelection(2);
    level->CarryonSelection(1);
    EXPECT_EQ(level->CarryonIndex, 1);
    EXPECT_TRUE(level->img_Carryon->gameObject().activeSelf());
    EXPECT_EQ(shownOn(level->img_Carryon.get()), "carryon1");
    EXPECT_EQ(level->img_Carryon->transform().sizeDelta(), glm::vec2(120, 90));
    EXPECT_EQ(shownOn(level->img_Carryon_back.get()), "back1");
    EXPECT_EQ(shownOn(level->img_Carryon_front.get()), "front1");
    for (auto* layer : {level->img_MeltingLayer.get(), level->img_bowl_Layer.get(),
                        level->img_Tin_Layer.get(), level->img_Tin2_Layer.get()})
        EXPECT_EQ(shownOn(layer), "melt1");
    EXPECT_EQ(shownOn(level->img_Buds.get()), "bud1");
    for (auto* lips :
         {level->img_Lips.get(), level->img_lipsfilter.get(), level->img_lipsCom.get()})
        EXPECT_EQ(shownOn(lips), "lips1");
    for (int g = 0; g < 3; ++g)
        for (int b = 0; b < 2; ++b)
            EXPECT_EQ(buttonSprite(g, b), g == 1 ? "select" : "deselect") << g << "/" << b;
    EXPECT_FALSE(level->SC_Carryon_Indica->activeSelf());
    EXPECT_TRUE(level->Carryonnxt->activeSelf());
}

TEST_F(LipstickLevelTest, ClosingThePanelLetsTheCarryonBeTappedAndBreaksIt) {
    level->CarryonSelection(0);
    level->nxtCarryonSelection();
    EXPECT_TRUE(level->CarryonBreakIndica->activeSelf());
    EXPECT_FALSE(level->Carryonnxt->activeSelf());
    EXPECT_TRUE(level->img_Carryon->gameObject().getComponent<engine::Button>()->enabled());

    GameObject& pan = tool("Pan", "Collision_ob");
    // Dragging is off beforehand, so the last check proves that the break turned it on.
    pan.getComponent<game::MyDragScript>()->setEnabled(false);
    level->Pan = &pan;
    level->T_Pan = &place("T_Pan", {200, 100});
    level->Ob_Candle = &hidden("Candle");
    level->Bar = &hidden("Bar");
    level->img_Carryon_back->gameObject().setActive(false);
    level->CarryonBreak();
    EXPECT_FALSE(level->CarryonBreakIndica->activeSelf());
    // The image component is switched off here, which hides the whole carry-on while the broken
    // back piece comes into view.
    EXPECT_FALSE(level->img_Carryon->enabled());
    EXPECT_TRUE(level->img_Carryon_back->gameObject().activeSelf());
    // The candle and bar come after a delay. It must still be hidden at 1.4 s and be there at 1.6
    // s, which brackets the wait from both sides.
    seconds(1.4);
    EXPECT_FALSE(level->Ob_Candle->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(level->Ob_Candle->activeSelf());
    EXPECT_TRUE(level->Bar->activeSelf());
    EXPECT_TRUE(drags(pan));
}

TEST_F(LipstickLevelTest, PhaseChangeShowsOnlyThatPhaseAndReplaysTheActiveOne) {
    level->PhaseChange(1);
    EXPECT_TRUE(level->phases[1]->activeSelf());
    EXPECT_FALSE(level->phases[0]->activeSelf());
    auto& probe = level->phases[1]->addComponent<test::Probe>();
    probe.label = "phase";
    // Adding the probe to an active object may already have been recorded, so the journal is
    // emptied to leave just the events of the next call.
    test::Probe::journal().clear();
    // The phase is already active, so the flag alone would look the same if nothing happened. The
    // recorded disable followed by enable shows that it was really restarted.
    level->PhaseChange(1);
    EXPECT_TRUE(level->phases[1]->activeSelf());
    EXPECT_EQ(test::Probe::journal(),
              (std::vector<std::string>{"phase:OnDisable", "phase:OnEnable"}));
}

TEST_F(LipstickLevelTest, InsCharaterPlacesTwoCopiesEachTime) {
    GameObject& character = rect("Character", {200, 400});
    character.setActive(false);
    level->Ob_Character = &character;
    level->T_Filter = &rect("FilterView", {1, 1});
    level->T_Character = &place("FilterPlace", {0, 100});
    level->T2_Com_Charater = &rect("CompletionView", {1, 1});
    level->T_Com_Charater = &place("CompletionPlace", {0, -100});
    // Two calls must leave two copies under each view, so a new copy neither replaces nor reuses
    // the earlier one.
    level->InsCharater();
    level->InsCharater();
    frames(2);
    ASSERT_EQ(level->T_Filter->childCount(), 2);
    ASSERT_EQ(level->T2_Com_Charater->childCount(), 2);
    // Child 0 comes from the first call, while child 1 of the completion view below comes from the
    // second, so both calls are sampled. The two views use different scales, 0.47 and 0.53.
    engine::Transform* copy = level->T_Filter->child(0);
    EXPECT_NEAR(copy->localScale().x, 0.47f, 1e-5f);
    EXPECT_NEAR(glm::distance(copy->position(), level->T_Character->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(level->T2_Com_Charater->child(1)->localScale().x, 0.53f, 1e-5f);
}

TEST_F(LipstickLevelTest, TheLidOpensTheTinForTheBowl) {
    GameObject& bowl = tool("Bowl", "Collision_ob_5");
    bowl.getComponent<game::MyDragScript>()->setEnabled(false);
    level->ob_Bowl = &bowl;
    GameObject& tinChild = rect("TinChild", {10, 10});
    // The tin's collider and the bowl's dragging both start off and the lid button starts on, so
    // each check below sees a change made by the handler.
    tinChild.addComponent<engine::BoxCollider2D>().setEnabled(false);
    level->TinChild = &tinChild;
    level->btn_lid->setEnabled(true);
    level->Lid_Btn_Indic->setActive(true);
    level->lidbtnOnPh1();
    EXPECT_TRUE(triggers(tinChild));
    EXPECT_TRUE(drags(bowl));
    EXPECT_FALSE(level->btn_lid->enabled());
    EXPECT_FALSE(level->btn_lid->gameObject().activeSelf());
    EXPECT_FALSE(level->Lid_Btn_Indic->activeSelf());
    EXPECT_TRUE(level->TinIndica->activeSelf());
}

}  // namespace

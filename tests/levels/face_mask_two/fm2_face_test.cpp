/*
 * Takes the face through its states by putting the sheet mask on it and then using the two mask
 * buttons. Contact with the sheet shows the first button, that button's handler swaps it for the
 * folded one, and the folded one's handler clears the blemishes and offers the next button. The
 * tests compare the visible state after each step, once with the handlers called directly and once
 * through taps on the screen. The order matters, since each step reveals what the next one needs.
 */
#include "face_mask_two_fixture.h"

namespace {

// The second phase: the sheet mask on its tray, the face with its blemishes,
// the mask and folded-mask buttons with their hints, the instruction frame
// and the next button.
struct FaceTest : test::FaceMaskTwoFixture {
    FaceTest() {
        level->Instruction_Ob = &rect("Instruction", {400, 100});
        level->Instruction_txt =
            &rect("Text", {400, 80}, {}, level->Instruction_Ob.get()).addComponent<engine::Text>();
        // A known starting text, so a test can tell an instruction that was replaced from one that
        // was left alone.
        level->Instruction_txt->text = "Lay The Mask On Her Face";
        level->Ph2Nxtbtn = &hidden("Ph2Nxtbtn");

        faceObject = &rect("Face", {400, 500}, {0, 100});
        faceObject->addComponent<engine::BoxCollider2D>().size = {400, 500};
        face = &faceObject->addComponent<game::FM2Ph2Face>();
        // The face changes the instruction and the next button through this link, so it has to be
        // set before the sheet touches the face.
        face->F2M = level;
        face->Mask_Indica = &rect("Mask_Indica", {10, 10});
        face->Mask_Indica->addComponent<engine::Image>();
        face->Ob_tray = &rect("Tray", {200, 80}, {0, -600});
        designerTween(*face->Ob_tray, "Out");
        face->btn_Face_mask = &button("MaskButton");
        face->btn_Face_Floded_mask = &button("FoldedButton");
        face->Indi_btn_Face_mask = &hidden("MaskHint");
        face->Indi_btn_Face_Floded_mask = &hidden("FoldedHint");
        face->Ob_Pimples = &rect("Pimples", {10, 10}, {}, faceObject);
        face->Ob_Hairs = &rect("Hairs", {10, 10}, {}, faceObject);
        sheet = &fruit("SheetMask");
        // The sheet has to be active to touch the face; once it is laid on, the tests expect it to
        // be inactive again.
        sheet->setActive(true);
        // Lets a frame pass with all links in place before the test body starts.
        frames(1);
    }

    // Both buttons share the face's centre at (0, 100), so one screen point reaches whichever of
    // them is active. They start inactive, which is why a tap before the mask is laid does
    // nothing.
    engine::Button& button(const std::string& name) {
        GameObject& go = rect(name, {300, 300}, {0, 100});
        go.addComponent<engine::Image>();
        go.setActive(false);
        return go.addComponent<engine::Button>();
    }

    // Puts the sheet's centre on the face's without any dragging, then gives the engine two frames
    // to notice the contact and the face to react.
    void layMask() {
        sheet->transform().setPosition(faceObject->transform().position());
        frames(2);
    }

    // What the player can see and tap at each step.
    struct Shown {
        bool mask, folded, next, blemishes;
    };
    Shown shown() const {
        return {face->btn_Face_mask->gameObject().activeSelf(),
                face->btn_Face_Floded_mask->gameObject().activeSelf(),
                level->Ph2Nxtbtn->activeSelf(), face->Ob_Pimples->activeSelf()};
    }

    GameObject* faceObject = nullptr;
    game::FM2Ph2Face* face = nullptr;
    GameObject* sheet = nullptr;
};

// Compares field by field so that a failure names both the flag and the step. {false, true, false,
// true}, for instance, means the folded mask is showing and the blemishes are still there.
void expectShown(const FaceTest::Shown& actual, const FaceTest::Shown& expected, const char* step) {
    EXPECT_EQ(actual.mask, expected.mask) << step;
    EXPECT_EQ(actual.folded, expected.folded) << step;
    EXPECT_EQ(actual.next, expected.next) << step;
    EXPECT_EQ(actual.blemishes, expected.blemishes) << step;
}

TEST_F(FaceTest, TheMaskIsLaidOnThenPeeledInTwoTaps) {
    expectShown(shown(), {false, false, false, true}, "before");
    layMask();
    expectShown(shown(), {true, false, false, true}, "laid on");
    EXPECT_FALSE(sheet->activeSelf());
    EXPECT_TRUE(face->Indi_btn_Face_mask->activeSelf());
    EXPECT_FALSE(face->Mask_Indica->activeSelf());
    EXPECT_FALSE(face->Mask_Indica->getComponent<engine::Image>()->enabled());
    EXPECT_EQ(level->Instruction_txt->text, "Pill The Face Mask");

    // Called directly, so this test checks the handlers apart from the pointer input and the
    // listeners.
    face->FaceMaskOnClick();
    expectShown(shown(), {false, true, false, true}, "folded");
    EXPECT_FALSE(face->Indi_btn_Face_mask->activeSelf());
    EXPECT_TRUE(face->Indi_btn_Face_Floded_mask->activeSelf());

    face->FoldedFaceMaskOnClick();
    expectShown(shown(), {false, false, true, false}, "peeled");
    EXPECT_FALSE(face->Ob_Hairs->activeSelf());
    EXPECT_FALSE(face->Indi_btn_Face_Floded_mask->activeSelf());
    EXPECT_FALSE(level->Instruction_Ob->activeSelf());
}

TEST_F(FaceTest, TheButtonsAnswerTheFingerOnlyInTheirTurn) {
    // The fixture leaves onClick unconnected, so the test links each button to its handler itself.
    face->btn_Face_mask->onClick.addListener([this] { face->FaceMaskOnClick(); });
    face->btn_Face_Floded_mask->onClick.addListener([this] { face->FoldedFaceMaskOnClick(); });
    const glm::vec2 onFace = screenPoint(*faceObject);
    tap(onFace);
    expectShown(shown(), {false, false, false, true}, "tapped before the mask");
    layMask();
    tap(onFace);
    expectShown(shown(), {false, true, false, true}, "mask tapped");
    // The same point as before now hits the folded button, because the first tap switched the mask
    // button off.
    tap(onFace);
    expectShown(shown(), {false, false, true, false}, "fold tapped");
}

TEST_F(FaceTest, AnotherToolOnTheFaceChangesNothing) {
    // The tag is all that differs from the accepted sheet; position and collider stay the same, so
    // the tag alone must turn it away.
    sheet->setTag("Collision_ob_2");
    layMask();
    EXPECT_TRUE(sheet->activeSelf());
    expectShown(shown(), {false, false, false, true}, "other tool");
    EXPECT_EQ(level->Instruction_txt->text, "Lay The Mask On Her Face");
}

}  // namespace

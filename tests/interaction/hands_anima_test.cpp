/*
 * Checks what a short press does to an object that plays tweens while it is held. The fixture
 * builds the hands, a hidden hint and one tween that doesn't start by itself; the test then
 * presses, lets frames pass, releases and looks at where the tween stands.
 */
#include "interaction/hands_anima.h"

#include "../platform/ui/ui_fixture.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/image.h"

namespace {

struct HandsAnimaTest : test::UiFixture {
    HandsAnimaTest() {
        hands = &rect("Hands", {300, 300});
        hands->addComponent<engine::Image>();
        hint = &rect("HandIndica", {50, 50}, {0, 400});
        hint->setActive(false);
        GameObject& left = rect("Left", {100, 100}, {-100, 0}, hands);
        rub = &left.addComponent<engine::DesignerTween>();
        rub->id = "Start";
        rub->kind = engine::DesignerTweenKind::LocalMove;
        // The rub goes from x -100 to 100 in one second at an even pace, so 20 frames of 1/60 s
        // bring it to about -33, well short of either end.
        rub->to = {100, 0, 0, 1};
        rub->duration = 1.0f;
        rub->ease = engine::Ease::Linear;
        rub->autoplay = false;
        auto& anima = hands->addComponent<game::HandsAnima>();
        anima.Hands_anim.push_back(rub);
        anima.HandIndica = hint;
        frames(1);
    }
    GameObject* hands = nullptr;
    GameObject* hint = nullptr;
    engine::DesignerTween* rub = nullptr;
};

TEST_F(HandsAnimaTest, QuickPressLeavesTheTweensPausedMidWayAndTheHintShown) {
    // The fixture hid the hint, so it is the component that has shown it by now.
    EXPECT_TRUE(hint->activeSelf());
    press(screenPoint(*hands));
    EXPECT_FALSE(hint->activeSelf());
    frames(20);
    release(screenPoint(*hands));
    const float stood = rub->transform().localPosition().x;
    EXPECT_GT(stood, -100.0f);
    EXPECT_LT(stood, 100.0f);
    frames(30);
    // Exact equality is meant: after 30 more frames a tween still running would have moved on.
    EXPECT_EQ(rub->transform().localPosition().x, stood);
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace

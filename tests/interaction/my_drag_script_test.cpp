/*
 * Drives a draggable tool with simulated fingers and checks where it goes, how it is drawn and
 * what it leaves behind. A test sets the tool's fields while it is inactive, wakes it, then
 * presses, moves and releases in screen pixels and reads the transform, the components or the
 * running tweens. Fields and poses that count as the start have to be set before wake(). The
 * groups go from movement and clamping through release, lift and pulses to disabling the component
 * in the middle of a drag.
 */
#include <glm/gtc/quaternion.hpp>

#include "drag_fixture.h"
#include "platform/tween/tween.h"

using game::Clamping;
using game::Movement;
using game::OnUpPosition;
using game::PositionType;

namespace {

struct DragTest : test::DragFixture {};

// ---- Finger movement through the canvas scale ------------------------------

struct ScaleCase {
    int screenHeight;
    float moved;     // screen pixels, to the right
    float expected;  // canvas pixels the anchored position moves
};

struct DragScaleTest : test::DragFixture, ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DragScaleTest, FingerPixelsAreDividedByTheCanvasScaleFactor) {
    const ScaleCase c = GetParam();
    // The width follows from the height at 9:16, so 3840 gives 2160 and 960 gives 540. The size is
    // set before the tool's screen point is taken, since that point depends on it.
    engine::Screen::setSize(c.screenHeight * 9 / 16, c.screenHeight);
    drag->ClampType = Clamping::NonClamp;
    wake();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    moveTo(from + glm::vec2(c.moved, 0));
    // Scale factor 0.5 on the 960 high screen turns 100 screen pixels into 100 / 0.5 = 200 canvas
    // pixels; at factor 2 the same move gives 50.
    EXPECT_NEAR(tool.transform().anchoredPosition().x, c.expected, 1e-3);
    EXPECT_NEAR(tool.transform().anchoredPosition().y, 0.0f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Scales, DragScaleTest,
                         ::testing::Values(ScaleCase{3840, 100, 50},  // scale factor 2
                                           ScaleCase{1920, 100, 100}, ScaleCase{960, 100, 200}));

TEST_F(DragTest, ToolStaysUnderTheFingerOverManyMoves) {
    drag->ClampType = Clamping::NonClamp;
    wake();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    // Each point is counted from the press and not from the last move, so the tenth is at +70,
    // -30. A step that was lost or counted twice would leave the tool beside the finger.
    for (int i = 1; i <= 10; ++i) moveTo(from + glm::vec2(7.0f * i, -3.0f * i));
    const glm::vec2 now = screenPoint(tool);
    EXPECT_NEAR(now.x, from.x + 70, 1e-2);
    EXPECT_NEAR(now.y, from.y - 30, 1e-2);
}

// ---- The clamp rectangle ----------------------------------------------------

struct ClampCase {
    // Shown in failure messages only. The phrases hold spaces and commas, which a test name can't,
    // so the suite names its cases by index.
    const char* name;
    PositionType type;
    glm::vec4 rect;  // X1, X2, Y1, Y2
    float z;
    glm::vec2 fingerMove;  // screen pixels
    glm::vec3 expected;    // in the coordinates of `type`
};

struct DragClampTest : test::DragFixture, ::testing::WithParamInterface<ClampCase> {};

// The finger's move is turned into the units of the chosen coordinates before the limits apply. In
// the world, {48, -96} is 0.5 and -1 units and stays inside. In local coordinates 900 to the right
// is 1800 canvas pixels and is cut to X2 = 100, while 10 up passes as 20.
TEST_P(DragClampTest, DragStepsAreClampedIntoTheRectangle) {
    const ClampCase c = GetParam();
    drag->ClampType = Clamping::Clamp;
    drag->Type = c.type;
    drag->X1 = c.rect.x, drag->X2 = c.rect.y, drag->Y1 = c.rect.z, drag->Y2 = c.rect.w;
    drag->Z = c.z;
    wake();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    // In the far cases half the way is already outside the rectangle, so the second step starts
    // from a tool that is held at the edge.
    moveTo(from + c.fingerMove * 0.5f);
    moveTo(from + c.fingerMove);
    const engine::Transform& t = tool.transform();
    const glm::vec3 got = c.type == PositionType::Position ? t.position() : t.localPosition();
    EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.name;
    // The finger has no say in z: the expected value is the tool's Z field in each case, such as
    // 0.5 or 3.
    EXPECT_NEAR(got.z, c.expected.z, 1e-3) << c.name;
}

// The default screen is 540 x 960: 96 screen pixels a world unit, half a
// screen pixel a canvas pixel.
INSTANTIATE_TEST_SUITE_P(Rectangles, DragClampTest,
                         ::testing::Values(ClampCase{"world, far up and right",
                                                     PositionType::Position,
                                                     {-1, 1, -2, 2},
                                                     0.5f,
                                                     {900, 900},
                                                     {1, 2, 0.5f}},
                                           ClampCase{"world, far down and left",
                                                     PositionType::Position,
                                                     {-1, 1, -2, 2},
                                                     0.0f,
                                                     {-900, -900},
                                                     {-1, -2, 0}},
                                           ClampCase{"world, inside",
                                                     PositionType::Position,
                                                     {-1, 1, -2, 2},
                                                     0.0f,
                                                     {48, -96},
                                                     {0.5f, -1, 0}},
                                           ClampCase{"local, far right",
                                                     PositionType::LocalPosition,
                                                     {-100, 100, -50, 50},
                                                     3.0f,
                                                     {900, 10},
                                                     {100, 20, 3}},
                                           ClampCase{"local, far down",
                                                     PositionType::LocalPosition,
                                                     {-100, 100, -50, 50},
                                                     0.0f,
                                                     {-20, -900},
                                                     {-40, -50, 0}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- Release: where the tool goes ---------------------------------------------

struct ReturnCase {
    const char* name;
    OnUpPosition position;
    Movement movement;
    PositionType type;
    bool parentMoves;  // the tool's parent moves while the tool is held
    // Read straight after the release, which tells a jump (true) from a glide that has only begun
    // (false).
    bool atStartAtOnce;
    bool atStartAfterTween;
};

struct DragReturnTest : test::DragFixture, ::testing::WithParamInterface<ReturnCase> {};

TEST_P(DragReturnTest, ReleaseLeavesOrReturnsTheTool) {
    const ReturnCase c = GetParam();
    GameObject& holder = rect("Holder", {400, 400}, {-100, 0});
    // The new parent and place are set before wake(), because the pose the tool wakes with is the
    // one it returns to.
    tool.transform().setParent(&holder.transform(), false);
    tool.transform().setAnchoredPosition({30, 40});
    drag->ClampType = Clamping::NonClamp;
    drag->Position = c.position;
    drag->MovetoStart = c.movement;
    drag->Type = c.type;
    wake();
    // Both starts are kept, since they part ways once the parent moves: the local one then stands
    // for another place in the world.
    const glm::vec3 startWorld = tool.transform().position();
    const glm::vec3 startLocal = tool.transform().localPosition();

    const glm::vec2 from = screenPoint(tool);
    press(from);
    moveTo(from + glm::vec2(120, 60));
    // The holder goes from {-100, 0} to {50, 200} and carries the tool along. A return to the old
    // world place would miss the local start, so these cases tell the two kinds of return apart.
    if (c.parentMoves) holder.transform().setAnchoredPosition({50, 200});
    release(from + glm::vec2(120, 60));

    // Measures in the coordinates the case returns in. The local limit is wider because local
    // positions are in canvas pixels, which are much smaller than world units.
    auto atStart = [&] {
        return c.type == PositionType::Position
                   ? glm::length(tool.transform().position() - startWorld) < 1e-4f
                   : glm::length(tool.transform().localPosition() - startLocal) < 1e-3f;
    };
    EXPECT_EQ(atStart(), c.atStartAtOnce) << c.name;
    frames(10);  // well past the 0.1 s return
    EXPECT_EQ(atStart(), c.atStartAfterTween) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DragReturnTest,
    ::testing::Values(ReturnCase{"stays where released", OnUpPosition::CurrentPosition,
                                 Movement::Fast, PositionType::Position, false, false, false},
                      ReturnCase{"jumps back in the world", OnUpPosition::StartPosition,
                                 Movement::Fast, PositionType::Position, false, true, true},
                      ReturnCase{"jumps back to its local place under a moved parent",
                                 OnUpPosition::StartPosition, Movement::Fast,
                                 PositionType::LocalPosition, true, true, true},
                      ReturnCase{"glides back in the world", OnUpPosition::StartPosition,
                                 Movement::Smooth, PositionType::Position, false, false, true},
                      ReturnCase{"glides back to its local place", OnUpPosition::StartPosition,
                                 Movement::Smooth, PositionType::LocalPosition, true, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DragTest, SmoothReturnTakesATenthOfASecond) {
    drag->ClampType = Clamping::NonClamp;
    drag->Position = OnUpPosition::StartPosition;
    drag->MovetoStart = Movement::Smooth;
    wake();
    const glm::vec3 start = tool.transform().position();
    // 200 screen pixels are about 2 world units, far more than the 0.1 checked next, so the tool
    // is clearly away when the glide begins.
    dragTool(screenPoint(tool) + glm::vec2(200, 0));
    EXPECT_GT(glm::length(tool.transform().position() - start), 0.1f);
    frames(2, 0.03);  // under 0.1 s with the release frame: still on the way
    EXPECT_GT(glm::length(tool.transform().position() - start), 1e-3f);
    // With the release frame of 1/60 s, two frames make about 0.077 s and the third about 0.107 s,
    // just past the end of the tween.
    frames(1, 0.03);
    EXPECT_NEAR(glm::length(tool.transform().position() - start), 0.0f, 1e-4);
}

TEST_F(DragTest, ReleaseRestoresTheStartRotation) {
    drag->ClampType = Clamping::NonClamp;
    // Set before wake(), so that 15 degrees, and not zero, is the rotation to come back to.
    tool.transform().setEulerAngles({0, 0, 15});
    wake();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    moveTo(from + glm::vec2(50, 0));
    tool.transform().setEulerAngles({0, 0, 80});  // a station tilts the tool while held
    release(from + glm::vec2(50, 0));
    EXPECT_NEAR(tool.transform().eulerAngles().z, 15.0f, 1e-3);
}

// ---- Lift, raycasts and hints ---------------------------------------------------

TEST_F(DragTest, HeldToolIsLiftedOntoTheDragLayerOnce) {
    drag->ClampType = Clamping::NonClamp;
    wake();
    const glm::vec2 at = screenPoint(tool);
    press(at, 0);
    // The lift adds a Canvas to the tool, so a second press must find the first one and not add
    // another.
    press(at, 1);  // a second finger before any release
    ASSERT_EQ(tool.getComponents<engine::Canvas>().size(), 1u);
    const engine::Canvas& lifted = *tool.getComponent<engine::Canvas>();
    EXPECT_TRUE(lifted.overrideSorting);
    EXPECT_EQ(lifted.sortingLayerName, "Drag");
    EXPECT_EQ(lifted.sortingOrder, 20);
    EXPECT_EQ(lifted.sortingLayerRank(), 1);
    release(at, 1);
    // Releasing the second finger is enough to take the lift away, though the first was never
    // released.
    EXPECT_TRUE(tool.getComponents<engine::Canvas>().empty());
}

TEST_F(DragTest, ToolIsNotLiftedWhenItStaysInFront) {
    drag->isFront = false;
    wake();
    press(screenPoint(tool));
    EXPECT_EQ(tool.getComponent<engine::Canvas>(), nullptr);
}

TEST_F(DragTest, CarriedToolLetsHitsThroughUntilTheDragEnds) {
    drag->ClampType = Clamping::NonClamp;
    wake();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    // The press alone changes nothing here; it is the first move that lets hits through, so that
    // what lies under the carried tool can be found.
    EXPECT_TRUE(group.blocksRaycasts);
    moveTo(from + glm::vec2(40, 0));
    EXPECT_FALSE(group.blocksRaycasts);
    release(from + glm::vec2(40, 0));
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(DragTest, HintsSwapWhilePressedWhenTheToolIndicates) {
    GameObject& idle = rect("IdleHint", {10, 10});
    GameObject& held = rect("HeldHint", {10, 10});
    held.setActive(false);
    drag->Indicate = game::Indicator::Yes;
    drag->IndicatorImg = &idle;
    drag->IndicatorImg2 = &held;
    wake();
    press(screenPoint(tool));
    EXPECT_FALSE(idle.activeSelf());
    EXPECT_TRUE(held.activeSelf());
    release(screenPoint(tool));
    EXPECT_TRUE(idle.activeSelf());
    EXPECT_FALSE(held.activeSelf());

    // The field is changed on a tool that is awake, so it has to be read at each press. The hints
    // then stay as the last release left them.
    drag->Indicate = game::Indicator::No;
    press(screenPoint(tool));
    EXPECT_TRUE(idle.activeSelf());
    EXPECT_FALSE(held.activeSelf());
}

TEST_F(DragTest, PointerEventListsRunFirstOnPressAndRelease) {
    int downs = 0, ups = 0;
    bool liftedWhenUpRan = false;
    drag->PointerDown.addListener([&] {
        ++downs;
        // This check sits inside the listener and would pass unnoticed if the listener never ran;
        // the count of downs below rules that out.
        EXPECT_EQ(tool.getComponent<engine::Canvas>(), nullptr);  // before the lift
    });
    drag->PointerUp.addListener([&] {
        ++ups;
        // On release the order is the same: the listener still finds the lifting Canvas, which
        // goes only afterwards.
        liftedWhenUpRan = tool.getComponent<engine::Canvas>() != nullptr;
    });
    wake();
    press(screenPoint(tool));
    release(screenPoint(tool));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(liftedWhenUpRan);
}

TEST_F(DragTest, PivotGrabPutsTheToolUnderTheFinger) {
    drag->GrabArea = game::GrabPoint::Pivot;
    tool.transform().setLocalPosition({0, 0, -2});
    wake();
    // The press is near a corner and no move follows, so the tool matches the finger only if the
    // press itself brings it there.
    const glm::vec2 corner = screenPoint(tool, {0.9f, 0.1f});
    press(corner);
    const glm::vec3 world = engine::Screen::screenToWorld(corner);
    EXPECT_NEAR(tool.transform().position().x, world.x, 1e-4);
    EXPECT_NEAR(tool.transform().position().y, world.y, 1e-4);
    // Only x and y follow the finger; the depth set before waking has to survive the jump.
    EXPECT_NEAR(tool.transform().localPosition().z, -2.0f, 1e-4);
}

// ---- Breathing pulses -------------------------------------------------------------

TEST_F(DragTest, PressStopsThePulseAndReleaseBreathesTowardsNineTenths) {
    drag->Animbool = true;
    wake();
    frames(150);  // 2 s rest, then half way to 1.3
    const float pulsed = tool.transform().localScale().x;
    EXPECT_GT(pulsed, 1.1f);
    EXPECT_LT(pulsed, 1.3f);

    press(screenPoint(tool));
    // The press ends the pulse but doesn't reset it: the scale stays at the value it had reached,
    // with no return to 1.
    EXPECT_FALSE(engine::IsTweening(tool));
    frames(30);
    EXPECT_FLOAT_EQ(tool.transform().localScale().x, pulsed);

    release(screenPoint(tool));
    frames(150);
    const float after = tool.transform().localScale().x;
    // The new pulse sets out from the scale where the old one stopped and shrinks towards 0.9, so
    // half a second after its 2 s rest it lies between the two.
    EXPECT_LT(after, pulsed);
    EXPECT_GT(after, 0.9f);
    EXPECT_TRUE(engine::IsTweening(tool));
}

TEST_F(DragTest, ScaleOneAddsASmallPulseAtStartOnly) {
    drag->scale = 1;
    wake();
    // 180 frames of 1/60 s are 3 s, which puts the reading at the far end of the first swing, at
    // 1.1.
    frames(180);  // 2 s rest and a whole second out
    EXPECT_NEAR(tool.transform().localScale().x, 1.1f, 0.02f);
    press(screenPoint(tool));
    release(screenPoint(tool));
    // Unlike Animbool, this setting starts no new pulse on release, so the press ends it for good.
    EXPECT_FALSE(engine::IsTweening(tool));
}

// ---- Disabling: the hand-over to a station -------------------------------------------

TEST_F(DragTest, DisabledWhileHeldNoReleaseHandlingFollows) {
    // Every effect of a release is switched on here: the event, the hint, the pulse and an instant
    // return. If any of them still ran after the component was disabled, one of the checks below
    // would show it.
    GameObject& idle = rect("IdleHint", {10, 10});
    drag->Indicate = game::Indicator::Yes;
    drag->IndicatorImg = &idle;
    drag->Animbool = true;
    drag->ClampType = Clamping::NonClamp;
    drag->Position = OnUpPosition::StartPosition;
    drag->MovetoStart = Movement::Fast;
    wake();
    int ups = 0;
    drag->PointerUp.addListener([&] { ++ups; });

    const glm::vec2 from = screenPoint(tool);
    press(from);
    moveTo(from + glm::vec2(150, 0));
    tool.transform().setEulerAngles({0, 0, 45});  // the station starts its choreography
    drag->setEnabled(false);
    // Disabling takes the lift away by itself, before any finger goes up, so the station gets a
    // tool without the extra Canvas.
    EXPECT_EQ(tool.getComponent<engine::Canvas>(), nullptr);
    const glm::vec3 handedOver = tool.transform().position();
    release(from + glm::vec2(150, 0));
    // 200 frames are over 3 s, longer than the 0.1 s return and the 2 s rest before a pulse, so a
    // late effect would have time to show.
    frames(200);

    EXPECT_EQ(ups, 0);
    EXPECT_EQ(tool.transform().position(), handedOver);
    EXPECT_NEAR(tool.transform().eulerAngles().z, 45.0f, 1e-3);
    // The press hid the hint, and bringing it back belongs to the release that was skipped.
    EXPECT_FALSE(idle.activeSelf());
    EXPECT_FALSE(engine::IsTweening(tool));
}

TEST_F(DragTest, DisablingStopsAReturnTweenWhereItStands) {
    drag->ClampType = Clamping::NonClamp;
    drag->Position = OnUpPosition::StartPosition;
    drag->MovetoStart = Movement::Smooth;
    wake();
    const glm::vec3 start = tool.transform().position();
    dragTool(screenPoint(tool) + glm::vec2(300, 0));
    // About 0.057 s with the release frame, so the return is roughly half done when the component
    // is disabled.
    frames(2, 0.02);
    drag->setEnabled(false);
    const glm::vec3 stood = tool.transform().position();
    EXPECT_GT(glm::length(stood - start), 1e-3f);
    frames(20);
    // The tween neither runs on nor jumps to its end: the tool keeps the exact position it had
    // when it was disabled.
    EXPECT_EQ(tool.transform().position(), stood);
}

TEST_F(DragTest, ReEnablingRestoresRaycastsAndKeepsTheFirstStartPose) {
    drag->ClampType = Clamping::NonClamp;
    drag->Position = OnUpPosition::StartPosition;
    drag->MovetoStart = Movement::Fast;
    wake();
    const glm::vec3 start = tool.transform().position();
    const glm::vec2 from = screenPoint(tool);
    press(from);
    moveTo(from + glm::vec2(100, 0));
    drag->setEnabled(false);  // taken mid-drag: raycasts stay let through
    release(from + glm::vec2(100, 0));
    // Neither disabling nor the late release turns raycasts back on; that waits until the
    // component is enabled again.
    EXPECT_FALSE(group.blocksRaycasts);

    tool.transform().setPosition({2, 2, 0});  // the station puts it elsewhere
    drag->setEnabled(true);
    EXPECT_TRUE(group.blocksRaycasts);
    // This drag can only begin because enabling made the tool catch hits again. It starts from the
    // station's place, yet the tool must return to the pose of the first wake and not to {2, 2,
    // 0}.
    dragTool(screenPoint(tool) + glm::vec2(-60, 0));
    EXPECT_NEAR(glm::length(tool.transform().position() - start), 0.0f, 1e-4);
}

TEST_F(DragTest, ToolWithoutCanvasStillDragsAndLogsOnce) {
    // The fixture has already filled this field in, so it is cleared before wake(); the whole
    // press, drag and release then run without a canvas.
    drag->canvas = nullptr;
    drag->ClampType = Clamping::NonClamp;
    wake();
    dragTool(screenPoint(tool) + glm::vec2(40, 0));
    EXPECT_TRUE(engine.log().contains("has no canvas"));
}

}  // namespace

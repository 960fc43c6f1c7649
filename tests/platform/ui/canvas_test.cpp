/*
 * Checks how canvases map between local, world and screen coordinates, and whose sorting settings
 * they use. The shared fixture supplies a root canvas of 1080 x 1920 canvas pixels; tests hang
 * rectangles under it and compare points sent through Screen and the canvas's own conversions. On
 * the default 540 x 960 screen the scale factor is 0.5, so one screen pixel spans two canvas
 * pixels, and the fixed screen positions below rest on that.
 */
#include "platform/ui/canvas.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/ui/image.h"
#include "ui_fixture.h"

using engine::Canvas;
using engine::Screen;

namespace {

struct CanvasTest : test::UiFixture {};

// Position, size and rotation are set before the Canvas is added, so passing means that adding it
// replaced them all and cancelled the parent's scale of 4.
TEST_F(CanvasTest, RootCanvasFitsTheCameraWhateverTheDesignerSet) {
    GameObject& holder = GameObject::create(scene(), "Holder");
    holder.transform().setLocalScale(glm::vec3(4.0f));
    GameObject& go = GameObject::create(scene(), "Menu", &holder.transform());
    go.transform().setLocalPosition({3, 4, 5});
    go.transform().setSizeDelta({10, 10});
    go.transform().setLocalEulerAngles({0, 0, 30});
    go.addComponent<Canvas>();

    const engine::Transform& t = go.transform();
    EXPECT_EQ(t.rectSize(), glm::vec2(1080, 1920));
    EXPECT_NEAR(glm::length(t.position()), 0.0f, 1e-5);
    // The view is 10 world units high and the canvas 1920 pixels, so one canvas pixel is about
    // 0.0052 units and 960 of them reach 5. Had the 30 degree turn survived, that point would sit
    // at 5 * cos 30 = 4.33.
    EXPECT_NEAR(t.lossyScale().x, 10.0f / 1920, 1e-7);
    EXPECT_NEAR(t.lossyScale().y, 10.0f / 1920, 1e-7);
    // The top edge of the canvas is the top of the camera's view.
    EXPECT_NEAR(t.transformPoint({0, 960, 0}).y, 5.0f, 1e-5);
}

TEST_F(CanvasTest, NestedAndWorldSpaceCanvasesKeepTheirPose) {
    GameObject& nested = rect("Nested", {200, 100}, {50, 60});
    nested.addComponent<Canvas>();
    EXPECT_EQ(nested.transform().anchoredPosition(), glm::vec2(50, 60));
    EXPECT_EQ(nested.transform().rectSize(), glm::vec2(200, 100));

    // As scene data does, the render mode is set before the canvas wakes.
    GameObject& world = GameObject::create(scene(), "Board");
    world.setActive(false);
    world.transform().setLocalPosition({1, 2, 0});
    Canvas& c = world.addComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::WorldSpace;
    world.setActive(true);
    EXPECT_EQ(world.transform().position(), glm::vec3(1, 2, 0));
    // Waking a second time must not refit the canvas to the camera either.
    world.setActive(false);
    world.setActive(true);
    EXPECT_EQ(world.transform().position(), glm::vec3(1, 2, 0));
}

struct ScreenCase {
    int width, height;
};

class CanvasScreenTest : public test::UiFixture,
                         public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScreenTest, ScaleFactorCornersAndRoundTrips) {
    const ScreenCase s = GetParam();
    Screen::setSize(s.width, s.height);
    // The fixture built the canvas before this size was set, so the factor has to follow the
    // current screen. Only the height counts: 2400 gives 1.25 and 1600 gives 0.833.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), s.height / 1920.0f);
    // The canvas's bottom and top edges are the screen's, centred across.
    const glm::vec2 bottom = canvas.canvasToScreen({-540, -960});
    const glm::vec2 top = canvas.canvasToScreen({540, 960});
    EXPECT_NEAR(bottom.y, 0.0f, 1e-3);
    EXPECT_NEAR(top.y, s.height, 1e-2);
    EXPECT_NEAR((bottom.x + top.x) / 2, s.width / 2.0f, 1e-2);
    // Width is not fitted. On 1080 x 2400 the canvas is 1350 pixels wide and overhangs each side
    // by 135; on 1200 x 1600 it is 900 wide and leaves 150 free on each side.
    EXPECT_NEAR(top.x - bottom.x, 1080 * canvas.scaleFactor(), 1e-2);

    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(-321.5f, 700), glm::vec2(540, -960)}) {
        const glm::vec2 back = canvas.screenToCanvas(canvas.canvasToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }
    const glm::vec3 world = Screen::screenToWorld({10, 20});
    const glm::vec2 screen = Screen::worldToScreen(world);
    EXPECT_NEAR(screen.x, 10, 1e-3);
    EXPECT_NEAR(screen.y, 20, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScreenTest,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{2160, 3840},
                                           ScreenCase{1080, 2400}, ScreenCase{1200, 1600}));

TEST_F(CanvasTest, BadScreenSizeIsRaisedToOnePixel) {
    Screen::setSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // A height of 1 gives a factor of 1 / 1920, small but not zero.
    EXPECT_GT(canvas.scaleFactor(), 0.0f);
}

// A rectangle under a scaled, rotated parent: local points survive a trip
// to the screen and back, and containment follows the rotated shape.
TEST_F(CanvasTest, LocalPointsFollowScaleAndRotationAboutZ) {
    GameObject& pivot = rect("Pivot", {10, 10}, {100, -200});
    pivot.transform().setLocalScale({2, 2, 1});
    pivot.transform().setLocalEulerAngles({0, 0, 90});
    GameObject& bar = rect("Bar", {200, 20}, {0, 0}, &pivot);

    for (glm::vec2 local : {glm::vec2(0, 0), glm::vec2(90, -8), glm::vec2(-45, 3)}) {
        const glm::vec2 screen =
            Screen::worldToScreen(bar.transform().transformPoint(glm::vec3(local, 0)));
        glm::vec2 back;
        ASSERT_TRUE(engine::screenPointToLocalPointInRectangle(bar.transform(), screen, back));
        EXPECT_NEAR(back.x, local.x, 1e-2);
        EXPECT_NEAR(back.y, local.y, 1e-2);
    }
    // Turned a quarter, the 200-wide bar stands upright: 400 x 40 canvas pixels
    // after the parent's scale, which is 200 x 20 screen pixels at 540 x 960.
    const glm::vec2 centre = screenPoint(bar);
    // Half extents on screen are 10 across and 100 up, so 90 up and 9 across are inside while 90
    // across and 110 up are outside. A test that ignored the rotation would swap the first two
    // answers.
    EXPECT_TRUE(engine::rectangleContainsScreenPoint(bar.transform(), centre + glm::vec2(0, 90)));
    EXPECT_FALSE(engine::rectangleContainsScreenPoint(bar.transform(), centre + glm::vec2(90, 0)));
    EXPECT_TRUE(engine::rectangleContainsScreenPoint(bar.transform(), centre + glm::vec2(9, 0)));
    EXPECT_FALSE(engine::rectangleContainsScreenPoint(bar.transform(), centre + glm::vec2(0, 110)));
}

TEST_F(CanvasTest, EdgeOnRectangleHasNoLocalPoint) {
    GameObject& card = rect("Card", {100, 100});
    // Turned 90 degrees about Y, the card's plane runs along the view direction, so no single
    // point of it answers to a screen point. Even the screen's centre, where the card sits, has to
    // be refused.
    card.transform().setLocalEulerAngles({0, 90, 0});
    glm::vec2 local;
    EXPECT_FALSE(engine::screenPointToLocalPointInRectangle(card.transform(), {270, 480}, local));
    EXPECT_FALSE(engine::rectangleContainsScreenPoint(card.transform(), {270, 480}));
}

TEST_F(CanvasTest, NestedCanvasesSortByOwnSettingsOnlyWhenOverriding) {
    // Drag has rank 1 and the default layer rank 0, so the rank tells whose settings were used:
    // the follower takes the root's 1, the overriding canvas keeps its own 0.
    canvas.sortingLayerName = "Drag";
    GameObject& follower = rect("Follower", {10, 10});
    Canvas& followerCanvas = follower.addComponent<Canvas>();
    GameObject& own = rect("Own", {10, 10}, {}, &follower);
    Canvas& ownCanvas = own.addComponent<Canvas>();
    ownCanvas.overrideSorting = true;
    EXPECT_FALSE(followerCanvas.isRootCanvas());
    EXPECT_EQ(&followerCanvas.sortingCanvas(), &canvas);
    EXPECT_EQ(followerCanvas.sortingCanvas().sortingLayerRank(), 1);
    EXPECT_EQ(&ownCanvas.sortingCanvas(), &ownCanvas);
    EXPECT_EQ(ownCanvas.sortingLayerRank(), 0);
}

TEST_F(CanvasTest, UnknownSortingLayerDrawsInDefaultAndIsReportedOnce) {
    canvas.sortingLayerName = "Popups";
    EXPECT_EQ(canvas.sortingLayerRank(), 0);
    // Asked twice on purpose: a report on every call would make the count below 2.
    EXPECT_EQ(canvas.sortingLayerRank(), 0);
    int reports = 0;
    for (const auto& line : engine.log().lines())
        reports += line.find("Popups") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(CanvasTest, SetNativeSizeTakesTheSpritesOwnSize) {
    auto sprite = std::make_shared<engine::SpriteData>();
    sprite->nativeSize = {256, 64};
    engine::Image& image = rect("Icon", {10, 10}).addComponent<engine::Image>();
    image.SetNativeSize();  // no sprite yet: nothing changes
    EXPECT_EQ(image.transform().sizeDelta(), glm::vec2(10, 10));
    image.sprite = sprite;
    image.SetNativeSize();
    EXPECT_EQ(image.transform().sizeDelta(), glm::vec2(256, 64));
}

}  // namespace

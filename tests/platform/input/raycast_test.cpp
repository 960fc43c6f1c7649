/*
 * Checks which object a screen point hits when several overlap, and what takes an object out of
 * the running. The parameterised test builds the same two pictures for every case, lets the case's
 * setup change them, then casts at the centre of the canvas and compares the name of the hit. The
 * cases cover sibling order, parenting, disabled parts, canvas groups and sorting canvases. A
 * separate test covers clipping by a scroll view, where an item's rectangle contains the point but
 * must not be hit.
 */
#include <functional>

#include "../ui/ui_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

using engine::Canvas;
using engine::GameObject;
using engine::Image;

namespace {

// Two overlapping pictures: "Below" (400 x 400) and then "Top" (200 x 200),
// both centred; each case changes one thing and names what the centre hits.
struct RaycastCase {
    // Also becomes the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Runs once both objects exist with their Images, and before the raycast.
    std::function<void(GameObject& below, GameObject& top)> setup;
    const char* hit;  // "" for nothing
};

class RaycastTest : public test::UiFixture, public ::testing::WithParamInterface<RaycastCase> {};

// Returns the canvas so that a case can switch one setting back off, as the nested canvas case
// does with overrideSorting.
Canvas& sortingCanvas(GameObject& go, const char* layer, int order) {
    Canvas& c = go.addComponent<Canvas>();
    c.overrideSorting = true;
    c.sortingLayerName = layer;
    c.sortingOrder = order;
    return c;
}

TEST_P(RaycastTest, HitsTheTopMostTarget) {
    GameObject& below = rect("Below", {400, 400});
    below.addComponent<Image>();
    GameObject& top = rect("Top", {200, 200});
    top.addComponent<Image>();
    // Top was created second and so is the later sibling; that is the order the cases start from.
    GetParam().setup(below, top);

    // No frame runs after setup, so the raycast has to see the changed order, states and positions
    // straight away.
    GameObject* hit = input().raycast(screenPoint(canvas.gameObject()));
    // No hit is turned into an empty name, which lets the empty-handed case share this comparison.
    EXPECT_EQ(hit ? hit->name() : std::string(), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RaycastCase{"LaterSiblingIsOnTop", [](GameObject&, GameObject&) {}, "Top"},
        RaycastCase{"EarlierSiblingIsBelow",
                    [](GameObject& below, GameObject&) { below.transform().setSiblingIndex(1); },
                    "Below"},
        RaycastCase{"ChildIsOverParent",
                    [](GameObject& below, GameObject& top) {
                        // Puts Below after Top first, so that Top can win only through being its
                        // child and not through the original sibling order.
                        below.transform().setSiblingIndex(1);
                        top.transform().setParent(&below.transform());
                    },
                    "Top"},
        RaycastCase{"InactiveObjectIsSkipped",
                    [](GameObject&, GameObject& top) { top.setActive(false); }, "Below"},
        RaycastCase{
            "DisabledGraphicIsSkipped",
            [](GameObject&, GameObject& top) { top.getComponent<Image>()->setEnabled(false); },
            "Below"},
        RaycastCase{
            "NonTargetIsSkipped",
            [](GameObject&, GameObject& top) { top.getComponent<Image>()->raycastTarget = false; },
            "Below"},
        RaycastCase{"LabelsAreNotTargetsByDefault",
                    [](GameObject&, GameObject& top) {
                        // The Image has to go, or it would still take the hit and the label would
                        // prove nothing.
                        top.removeComponent(*top.getComponent<Image>());
                        top.addComponent<engine::Text>();
                    },
                    "Below"},
        RaycastCase{"GroupThatDoesNotBlockPassesHitsThrough",
                    [](GameObject&, GameObject& top) {
                        top.addComponent<engine::CanvasGroup>().blocksRaycasts = false;
                    },
                    "Below"},
        RaycastCase{"DisabledGroupHasNoSay",
                    [](GameObject&, GameObject& top) {
                        auto& g = top.addComponent<engine::CanvasGroup>();
                        // The same setting as in the case before, which let the hit through; with
                        // the group disabled it has no effect and Top is hit again.
                        g.blocksRaycasts = false;
                        g.setEnabled(false);
                    },
                    "Top"},
        RaycastCase{"DragLayerIsOverDefault",
                    [](GameObject& below, GameObject& top) {
                        // The orders are set against the layers on purpose: -10 on "Drag" beats 10
                        // on "Default", so the layer is compared first and the order matters
                        // within a layer.
                        sortingCanvas(below, "Drag", -10);
                        sortingCanvas(top, "Default", 10);
                    },
                    "Below"},
        RaycastCase{"HigherSortingOrderIsOnTop",
                    [](GameObject& below, GameObject&) { sortingCanvas(below, "Default", 1); },
                    "Below"},
        RaycastCase{"NestedCanvasWithoutOverrideFollowsItsParent",
                    [](GameObject& below, GameObject&) {
                        // With the override off, the "Drag" layer and order 1 are ignored and
                        // plain sibling order decides. Left on, Below would win as in the layer
                        // case.
                        sortingCanvas(below, "Drag", 1).overrideSorting = false;
                    },
                    "Top"},
        RaycastCase{"NothingUnderThePointer",
                    [](GameObject& below, GameObject& top) {
                        // Below now spans 300 to 700 and Top -600 to -400 across, so neither
                        // covers the centre at 0.
                        below.transform().setAnchoredPosition({500, 0});
                        top.transform().setAnchoredPosition({-500, 0});
                    },
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScrollClipTest : test::UiFixture {};

// Items scrolled out of the viewport are neither seen nor hit: the pointer
// reaches whatever lies beneath.
TEST_F(ScrollClipTest, ItemsOutsideTheViewportAreNotHit) {
    // Created first and as large as the canvas, so it lies under everything and catches what the
    // scroll view lets through.
    rect("Backdrop", {1080, 1920}).addComponent<Image>();
    GameObject& scroll = rect("Scroll", {400, 200});
    scroll.addComponent<engine::ScrollRect>();
    // Far taller than the 200-pixel viewport, so it sticks out well beyond both ends.
    GameObject& item = rect("Item", {400, 1000}, {}, &scroll);
    item.addComponent<Image>();

    const glm::vec2 inside = screenPoint(scroll);
    // The point is given in fractions of the rectangle: a height of 2.0 is one viewport height
    // past the edge, 300 pixels from the centre, while Item reaches 500.
    const glm::vec2 outside = screenPoint(scroll, {0.5f, 2.0f});
    EXPECT_EQ(input().raycast(inside), &item);
    EXPECT_EQ(input().raycast(outside)->name(), "Backdrop");
    // Shows that Item's rectangle does cover the point, so the miss above is due to clipping and
    // not to the item lying elsewhere.
    ASSERT_TRUE(engine::rectangleContainsScreenPoint(item.transform(), outside));
}

}  // namespace

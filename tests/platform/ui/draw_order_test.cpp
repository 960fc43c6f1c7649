/*
 * Checks the flat list that drawOrder builds from the engine's scenes: which graphics are in it,
 * in what sequence, and with what alpha, clip and tint. Tests build canvases and images under the
 * fixture's root canvas, then ask for a new list whenever the state has changed, since the values
 * in an entry belong to the moment the list was made. Earlier entries are drawn first and so lie
 * below later ones.
 */
#include "platform/ui/draw_order.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::Canvas;
using engine::DrawEntry;
using engine::Image;

namespace {

struct DrawOrderTest : test::UiFixture {
    Image& image(const std::string& name, GameObject* parent = nullptr,
                 glm::vec2 size = glm::vec2(100.0f), glm::vec2 at = glm::vec2(0.0f)) {
        return rect(name, size, at, parent).addComponent<Image>();
    }
    Canvas& subCanvas(const std::string& name, const std::string& layer, int order,
                      bool overrideSorting = true, GameObject* parent = nullptr) {
        Canvas& c = rect(name, {100, 100}, {}, parent).addComponent<Canvas>();
        c.sortingLayerName = layer;
        c.sortingOrder = order;
        c.overrideSorting = overrideSorting;
        return c;
    }
    std::vector<DrawEntry> order() { return engine::drawOrder(engine.scenes()); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const DrawEntry& e : order()) out.push_back(e.component->gameObject().name());
        return out;
    }
    // Returns a reference into the given list, so the list must outlive its use. Tests that keep
    // an entry store the list first; a temporary list is fine only within one statement.
    const DrawEntry& entryOf(const std::vector<DrawEntry>& list, const std::string& name) {
        for (const DrawEntry& e : list)
            if (e.component->gameObject().name() == name) return e;
        // There is no entry to refer to, so the exception ends the test here.
        throw std::runtime_error("not drawn: " + name);
    }
};

// The layer is compared before the order, so Dragged comes last even at order -5. The two
// overriding canvases are created first, which shows that creation order does not decide between
// canvases. Inline's layer and its order of 99 must have no effect.
TEST_F(DrawOrderTest, SortsCanvasesByLayerThenOrderAndKeepsHierarchyWithin) {
    GameObject& dragged = subCanvas("Dragged", "Drag", -5).gameObject();
    image("DraggedPicture", &dragged);
    GameObject& popup = subCanvas("Popup", "Default", 3).gameObject();
    image("PopupPicture", &popup);
    GameObject& panel = image("Panel").gameObject();
    image("PanelChild", &panel);
    // A nested canvas that does not override sorting draws with its parent.
    GameObject& inline_ = subCanvas("Inline", "Drag", 99, false, &panel).gameObject();
    image("InlinePicture", &inline_);
    image("Last");

    EXPECT_EQ(names(), (std::vector<std::string>{"Panel", "PanelChild", "InlinePicture", "Last",
                                                 "PopupPicture", "DraggedPicture"}));
}

TEST_F(DrawOrderTest, LeavesOutInactiveDisabledAndOutsideCanvases) {
    image("Shown");
    image("Hidden").gameObject().setActive(false);
    GameObject& parent = image("HiddenParent").gameObject();
    image("UnderHidden", &parent);
    parent.setActive(false);
    image("Off").setEnabled(false);
    GameObject& offCanvas = subCanvas("OffCanvas", "Default", 0).gameObject();
    image("InOffCanvas", &offCanvas);
    // The enabled root canvas further up must not take over the picture of a disabled nested
    // canvas.
    offCanvas.getComponent<Canvas>()->setEnabled(false);
    // Loose has no canvas above it at all.
    GameObject::create(scene(), "Loose").addComponent<Image>();

    EXPECT_EQ(names(), (std::vector<std::string>{"Shown"}));
}

// Both canvases have default sorting, and the fixture's canvas is the older one. Badge still comes
// first, so what decides is that its canvas was moved out of the open scene.
TEST_F(DrawOrderTest, SurvivorsDrawBelowTheOpenSceneAtEqualSorting) {
    GameObject& kept = GameObject::create(scene(), "Overlay");
    kept.addComponent<Canvas>();
    GameObject::create(scene(), "Badge", &kept.transform()).addComponent<Image>();
    kept.dontDestroyOnLoad();
    image("Scene");
    EXPECT_EQ(names(), (std::vector<std::string>{"Badge", "Scene"}));
}

TEST_F(DrawOrderTest, AlphaMultipliesEnabledCanvasGroupsAndTheGraphic) {
    GameObject& panel = rect("Panel", {100, 100});
    panel.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    GameObject& inner = rect("Inner", {100, 100}, {}, &panel);
    inner.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::CanvasGroup& off = inner.addComponent<engine::CanvasGroup>();
    off.alpha = 0.0f;
    off.setEnabled(false);
    Image& picture = image("Picture", &inner);
    picture.color.a = 0.8f;

    const auto list = order();
    // 0.5 * 0.5 * 0.8 = 0.2. If the disabled group counted, its alpha of 0 would make the product
    // 0.
    EXPECT_FLOAT_EQ(entryOf(list, "Picture").alpha, 0.2f);
    EXPECT_FLOAT_EQ(picture.effectiveAlpha(), 0.2f);
}

TEST_F(DrawOrderTest, ScrollViewportClipsItsContentOnly) {
    // Viewport 200 x 100 canvas pixels in the middle: 100 x 50 screen pixels.
    GameObject& scroll = rect("Scroll", {400, 400});
    GameObject& viewport = image("Viewport", &scroll, {200, 100}).gameObject();
    auto& panel = scroll.addComponent<engine::ScrollRect>();
    panel.viewport = &viewport;
    image("Item", &viewport, {200, 600});
    image("Outside");

    const auto list = order();
    EXPECT_FALSE(entryOf(list, "Outside").clip.has_value());
    const auto& clip = entryOf(list, "Item").clip;
    ASSERT_TRUE(clip.has_value());
    // The clip is the viewport's rectangle in screen pixels, not the item's: the item is 600
    // canvas pixels high, yet the clip spans only 455 to 505.
    EXPECT_NEAR(clip->min.x, 270 - 50, 1e-3);
    EXPECT_NEAR(clip->max.x, 270 + 50, 1e-3);
    EXPECT_NEAR(clip->min.y, 480 - 25, 1e-3);
    EXPECT_NEAR(clip->max.y, 480 + 25, 1e-3);
}

TEST_F(DrawOrderTest, ButtonTransitionTintsItsGraphic) {
    Image& face = image("Face");
    auto& button = face.gameObject().addComponent<engine::Button>();
    EXPECT_EQ(entryOf(order(), "Face").tint, button.normalColor);
    press(screenPoint(face.gameObject()));
    EXPECT_EQ(entryOf(order(), "Face").tint, button.pressedColor);
    release(screenPoint(face.gameObject()));
    // Set after the release, so the tint can only come from the flag and not from a press still
    // held.
    button.interactable = false;
    EXPECT_EQ(entryOf(order(), "Face").tint, button.disabledColor);

    auto pressedLook = std::make_shared<engine::SpriteData>();
    button.interactable = true;
    button.transition = engine::Selectable::Transition::SpriteSwap;
    button.pressedSprite = pressedLook;
    press(screenPoint(face.gameObject()));
    const auto list = order();
    const DrawEntry& e = entryOf(list, "Face");
    EXPECT_EQ(e.spriteOverride, pressedLook);
    // With a sprite swap the state shows in the sprite alone, so the tint goes back to white
    // instead of pressedColor.
    EXPECT_EQ(e.tint, glm::vec4(1.0f));
}

}  // namespace

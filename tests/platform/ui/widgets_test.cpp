/*
 * Drives buttons, sliders and scroll panels with simulated pointer input and checks their
 * callbacks, values and layout. Each fixture builds its widget under the root canvas in the
 * constructor, and tests then press, move and release at screen positions, every step running one
 * frame so that the widget has reacted before the next check. Pointer positions are in screen
 * pixels while sizes are in canvas pixels, twice as fine at the default screen size.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

using engine::Button;
using engine::Image;
using engine::ScrollRect;
using engine::Slider;

namespace {

// The button is a reference, so it has to be made in the initializer list; that works because the
// base fixture, with its canvas, is already built by then. The listener captures this and counts
// into clicks.
struct ButtonTest : test::UiFixture {
    ButtonTest() : button(makeButton("Play", {0, 0})) {
        button.onClick.addListener([this] { ++clicks; });
    }
    Button& makeButton(const std::string& name, glm::vec2 at) {
        GameObject& go = rect(name, {300, 120}, at);
        go.addComponent<Image>();
        return go.addComponent<Button>();
    }
    glm::vec2 centre() { return screenPoint(button.gameObject()); }
    Button& button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsOnClickOnce) {
    tap(centre());
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release on the same button. Other spans 340 to 460 canvas pixels above
// the centre and Play only reaches 60, so the pointer has clearly left one for the other.
TEST_F(ButtonTest, ReleasedElsewhereDoesNotClick) {
    Button& other = makeButton("Other", {0, 400});
    int otherClicks = 0;
    other.onClick.addListener([&] { ++otherClicks; });
    press(centre());
    EXPECT_TRUE(button.pressed());
    moveTo(screenPoint(other.gameObject()));
    release(screenPoint(other.gameObject()));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(button.pressed());
}

TEST_F(ButtonTest, NotInteractableNeverClicksNorLooksPressed) {
    button.interactable = false;
    press(centre());
    EXPECT_FALSE(button.pressed());
    release(centre());
    // Calling Press from code skips the pointer but must obey the same flag.
    button.Press();
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    auto& group = canvas.gameObject().addComponent<engine::CanvasGroup>();
    // The button's own flag is true again, so only the group on the canvas above can hold it back.
    group.interactable = false;
    EXPECT_FALSE(button.isInteractable());
    tap(centre());
    EXPECT_EQ(clicks, 0);
    group.setEnabled(false);  // a disabled group no longer greys out
    tap(centre());
    EXPECT_EQ(clicks, 1);
}

// No release arrives while the button is off, so deactivation itself has to drop the pressed
// state.
TEST_F(ButtonTest, DeactivationClearsThePressedLook) {
    press(centre());
    button.gameObject().setActive(false);
    button.gameObject().setActive(true);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(button.currentTint(), button.normalColor);
}

struct SliderTest : test::UiFixture {
    // A 400-pixel slider from 0 to 10, its fill stretched from the left.
    SliderTest() {
        GameObject& go = rect("Volume", {400, 40});
        go.addComponent<Image>();
        GameObject& fill = rect("Fill", {0, 0}, {}, &go);
        // Anchored to both corners with a size of zero, the fill covers exactly the span between
        // its anchors, so moving one anchor is enough to resize it.
        fill.transform().setAnchors({0, 0}, {1, 1});
        fill.transform().setAnchoredPosition({0, 0});
        GameObject& handle = rect("Handle", {20, 40}, {}, &go);
        slider = &go.addComponent<Slider>();
        slider->maxValue = 10.0f;
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
        // Runs last, when the range and both rectangles are set, and leaves changes empty for the
        // tests.
        slider->setValueWithoutNotify(0.0f);
    }
    // A fraction of the width at mid-height. Values above 1 lie past the right end: 1.5 is 200
    // canvas pixels beyond it.
    glm::vec2 at(float across) { return screenPoint(slider->gameObject(), {across, 0.5f}); }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueFollowsThePointerAcrossTheSlider) {
    press(at(0.25f));
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3);
    moveTo(at(0.9f));
    EXPECT_NEAR(slider->value(), 9.0f, 1e-3);
    moveTo(at(1.5f));  // beyond the end: clamped
    moveTo(at(1.6f));  // no change, no notification
    release(at(1.6f));
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The three notifications are 2.5, 9 and 10. The move to 1.6 clamps to 10 again and adds none.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(changes.back(), 10.0f);
}

// A value of 4 out of 10 puts the moving anchors at 0.4, which makes the fill 0.4 * 400 = 160
// wide. The fill moves only its right anchor, while the handle moves both and so keeps its own
// width.
TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->setValue(4.0f);
    const engine::Transform& fill = slider->fillRect->transform();
    const engine::Transform& handle = slider->handleRect->transform();
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(fill.anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(fill.rectSize().x, 160.0f);
    // The fill's left edge stays at the slider's left edge.
    EXPECT_NEAR(fill.localPosition().x + fill.rect().x, -200.0f, 1e-3);
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(handle.anchorMax().x, 0.4f);
    EXPECT_NEAR(handle.localPosition().x, -200.0f + 160.0f, 1e-3);
}

TEST_F(SliderTest, RestoringWithoutNotifyIsSilentAndClamped) {
    slider->setValueWithoutNotify(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->transform().anchorMax().x, 0.7f);
    slider->setValueWithoutNotify(42.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // NaN compares false with both limits, so a plain clamp would let it through. It has to end at
    // 0, the low end of this range.
    slider->setValueWithoutNotify(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(changes.empty());
    // Relies on the NaN step above having left the value at 0.
    slider->setValue(0.0f);  // unchanged: still silent
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, WholeNumbersRoundAndNotInteractableIgnoresThePointer) {
    slider->wholeNumbers = true;
    // 0.33 of 10 is 3.3, which rounds to 3. The release at the same place must not notify again,
    // as the single entry in changes shows.
    tap(at(0.33f));
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->interactable = false;
    tap(at(0.8f));
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(changes, (std::vector<float>{3.0f}));
}

struct ScrollRectTest : test::UiFixture {
    // A 400 x 400 viewport over a list 1000 pixels tall, pivoted and anchored
    // at the top so it starts showing its first rows.
    ScrollRectTest() {
        GameObject& scroll = rect("Scroll", {400, 400});
        scroll.addComponent<Image>();
        viewport = &rect("Viewport", {0, 0}, {}, &scroll);
        viewport->transform().setAnchors({0, 0}, {1, 1});
        viewport->transform().setAnchoredPosition({0, 0});
        // Content is as wide as the viewport and hangs from its top edge, so its anchored y is the
        // distance scrolled: 0 at the first row and 1000 - 400 = 600 at the last.
        content = &rect("Content", {0, 1000}, {}, viewport);
        content->transform().setAnchors({0, 1}, {1, 1});
        content->transform().setPivot({0.5f, 1.0f});
        content->transform().setAnchoredPosition({0, 0});
        row = &rect("Row", {400, 100}, {}, content);
        row->transform().setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row->transform().setPivot({0.5f, 1.0f});
        row->transform().setAnchoredPosition({0, 0});
        row->addComponent<Image>();
        panel = &scroll.addComponent<ScrollRect>();
        panel->content = content;
        panel->viewport = viewport;
    }
    // Drags from the viewport's centre by `by` screen pixels.
    void dragBy(glm::vec2 by) {
        const glm::vec2 from = screenPoint(*viewport);
        press(from);
        // Moves in four equal steps, one frame each, so the offsets have to add up: for 100 pixels
        // the pointer passes 25, 50, 75 and 100.
        for (int step = 1; step <= 4; ++step) moveTo(from + by * (step / 4.0f));
        release(from + by);
    }
    glm::vec2 contentAt() const { return content->transform().anchoredPosition(); }
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
    GameObject* row = nullptr;
    ScrollRect* panel = nullptr;
};

TEST_F(ScrollRectTest, DragScrollsAlongEnabledAxesOnly) {
    dragBy({40, 100});  // 80 x 200 canvas pixels at a scale factor of 0.5
    EXPECT_NEAR(contentAt().x, 0.0f, 1e-3);
    EXPECT_NEAR(contentAt().y, 200.0f, 1e-2);
}

TEST_F(ScrollRectTest, ContentIsClampedToCoverTheViewport) {
    dragBy({0, -100});  // past the top: stays at the top
    EXPECT_NEAR(contentAt().y, 0.0f, 1e-2);
    dragBy({0, 2000});  // past the bottom: the last row rests on the viewport's bottom
    EXPECT_NEAR(contentAt().y, 600.0f, 1e-2);
}

// At 300 pixels the content is shorter than the viewport and 300 - 400 is negative, so there is no
// scroll range. Drags of 400 canvas pixels either way must leave it at the top.
TEST_F(ScrollRectTest, ShortContentStaysAtItsPivotsSide) {
    content->transform().setSizeDelta({0, 300});
    dragBy({0, 200});
    EXPECT_NEAR(contentAt().y, 0.0f, 1e-2);
    dragBy({0, -200});
    EXPECT_NEAR(contentAt().y, 0.0f, 1e-2);
}

TEST_F(ScrollRectTest, DraggingARowScrollsTheList) {
    // The row is the hit; the panel above it takes the drag.
    const glm::vec2 from = screenPoint(*row);
    press(from);
    // 50 screen pixels are 100 canvas pixels. This takes the pointer above the viewport's top
    // edge, and the drag still counts in full.
    moveTo(from + glm::vec2(0, 50));
    release(from + glm::vec2(0, 50));
    EXPECT_NEAR(contentAt().y, 100.0f, 1e-2);
}

}  // namespace

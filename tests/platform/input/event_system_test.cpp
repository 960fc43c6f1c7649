/*
 * Feeds pointer presses, moves and releases into the input system and checks which handlers hear
 * about them and in what order. Recorder components append "label:Event" to the journal of
 * test::Probe, and a test compares the whole journal, so missing, extra and misordered events all
 * fail. Calls on input() are queued and take effect in the next frame; the press, moveTo, release
 * and tap helpers from the UI fixture are used where the result is checked straight afterwards. An
 * object needs a graphic to be hit and a handler on itself or above it to receive the event.
 */
#include "../ui/ui_fixture.h"
#include "platform/ui/image.h"

using engine::GameObject;
using engine::PointerEvent;

namespace {

// Takes every pointer role and writes what it receives into the journal as
// "label:Event", with the drag delta for drags.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    explicit Recorder(std::string name) : label(std::move(name)) {}
    std::string label;
    // Called after the event is in the journal, so a test can change the scene in the middle of
    // dispatch and still see the event that triggered it.
    std::function<void(const char*)> onEvent;

    void OnPointerDown(PointerEvent&) override { note("Down"); }
    void OnPointerUp(PointerEvent&) override { note("Up"); }
    void OnPointerClick(PointerEvent&) override { note("Click"); }
    void OnBeginDrag(PointerEvent&) override { note("BeginDrag"); }
    void OnDrag(PointerEvent& e) override {
        // The journal says just "Drag"; the distance goes into deltas, one entry per drag event in
        // order of arrival.
        note("Drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEvent&) override { note("EndDrag"); }
    std::vector<glm::vec2> deltas;

  private:
    void note(const char* what) {
        test::Probe::journal().push_back(label + ":" + what);
        if (onEvent) onEvent(what);
    }
};

// Adds up drag deltas in canvas pixels, the way the game's draggable tools move.
class DragMover : public engine::Behaviour, public engine::IDragHandler {
  public:
    // Must be set before the first drag, as OnDrag reads the scale factor through it.
    engine::Ref<engine::Canvas> canvas;
    void OnDrag(PointerEvent& e) override {
        // The delta is in screen pixels and the anchored position in canvas pixels. Without the
        // division the object would run ahead of the finger on a screen with a scale above 1.
        transform().setAnchoredPosition(transform().anchoredPosition() +
                                        e.delta / canvas->scaleFactor());
    }
};

struct EventSystemTest : test::UiFixture {
    // The Image is what makes the rectangle hittable. No handler is added, so a test can choose
    // whether the object reacts or just covers others.
    GameObject& target(const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
        GameObject& go = rect(name, {100, 100}, at, parent);
        go.addComponent<engine::Image>();
        return go;
    }
    // The label is the object's name at this moment, which is what the expected journals spell
    // out.
    Recorder& recorder(GameObject& go) { return go.addComponent<Recorder>(go.name()); }
    std::vector<std::string> journal() { return test::Probe::journal(); }
    void clearJournal() { test::Probe::journal().clear(); }
};

TEST_F(EventSystemTest, TapPressesReleasesAndClicks) {
    GameObject& a = target("A", {0, 0});
    recorder(a);
    tap(screenPoint(a));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:Up", "A:Click"}));
    EXPECT_FALSE(input().isPointerDown());
}

TEST_F(EventSystemTest, InputWaitsForTheNextFrameAndKeepsItsOrder) {
    GameObject& a = target("A", {0, 0});
    recorder(a);
    // Three events go in before one frame. They must not be merged into the final state: the short
    // tap has to survive although the pointer ends up pressed.
    input().pointerDown(0, screenPoint(a));
    input().pointerUp(0, screenPoint(a));
    input().pointerDown(0, screenPoint(a));
    EXPECT_TRUE(journal().empty());
    // The polled state is delayed like the events, so code reading it within a frame agrees with
    // what the handlers were told.
    EXPECT_FALSE(input().isPointerDown());
    frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:Up", "A:Click", "A:Down"}));
    EXPECT_TRUE(input().isPointerDown());
    EXPECT_EQ(input().pointerPosition(), screenPoint(a));
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerUpwardsFromTheHit) {
    GameObject& card = target("Card", {0, 0});
    recorder(card);
    GameObject& label = target("Label", {0, 0}, &card);  // drawn over the card, no handlers
    // The hit is Label, which has an Image but no handler, so the search climbs to its parent
    // Card.
    tap(screenPoint(label));
    EXPECT_EQ(journal(), (std::vector<std::string>{"Card:Down", "Card:Up", "Card:Click"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
    GameObject& a = target("A", {-200, 0});
    GameObject& b = target("B", {200, 0});
    recorder(a);
    recorder(b);
    press(screenPoint(a));
    // Up goes to the object that took the press, not to the one under the pointer, so B hears
    // nothing. With no moveTo in between, the jump from A to B starts no drag either.
    release(screenPoint(b));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:Up"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsAfterUpAndClick) {
    GameObject& a = target("A", {0, 0});
    Recorder& r = recorder(a);
    const glm::vec2 start = screenPoint(a);
    press(start);
    // The distance must exceed the threshold: sqrt(36 + 64) is exactly 10 and does not count,
    // while the next point, (9, 8), is about 12 away and does.
    moveTo(start + glm::vec2(6, 8));  // exactly 10 pixels: not yet a drag
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down"}));
    moveTo(start + glm::vec2(9, 8));
    moveTo(start + glm::vec2(12, 8));
    release(start + glm::vec2(12, 8));
    // A click still follows because the object dragged is the one pressed and the pointer is still
    // over it. EndDrag comes last, so a click handler runs before the drag is closed.
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:BeginDrag", "A:Drag", "A:Drag",
                                                   "A:Up", "A:Click", "A:EndDrag"}));
    // The first drag carries everything since the press, so no movement is lost.
    EXPECT_EQ(r.deltas, (std::vector<glm::vec2>{{9, 8}, {3, 0}}));
}

TEST_F(EventSystemTest, DragOfAnotherObjectCancelsThePressUnderIt) {
    GameObject& list = target("List", {0, 0});
    list.transform().setSizeDelta({600, 600});
    recorder(list);
    GameObject& item = target("Item", {0, 0}, &list);
    // Disabled below, this recorder also shows that the search for a drag handler passes over
    // disabled components on its way up to List.
    Recorder& itemRecorder = recorder(item);
    // The item takes presses and clicks only; the list takes the drag.
    itemRecorder.setEnabled(false);
    struct Tappable : engine::Behaviour,
                      engine::IPointerDownHandler,
                      engine::IPointerUpHandler,
                      engine::IPointerClickHandler {
        void OnPointerDown(PointerEvent&) override {
            test::Probe::journal().push_back("Item:Down");
        }
        void OnPointerUp(PointerEvent&) override { test::Probe::journal().push_back("Item:Up"); }
        void OnPointerClick(PointerEvent&) override {
            test::Probe::journal().push_back("Item:Click");
        }
    };
    item.addComponent<Tappable>();
    const glm::vec2 start = screenPoint(item);
    press(start);
    // Thirty pixels is past the threshold. List takes the drag, and Item gets its Up at once,
    // between BeginDrag and the first Drag, so it does not stay pressed.
    moveTo(start + glm::vec2(0, 30));
    // Released back on the item, so the missing Item:Click can come only from the cancelled press,
    // not from the pointer being elsewhere.
    release(start);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Item:Down", "List:BeginDrag", "Item:Up",
                                                   "List:Drag", "List:EndDrag"}));
}

TEST_F(EventSystemTest, HandlerDisabledMidPressGetsNothingFurther) {
    GameObject& a = target("A", {0, 0});
    Recorder& r = recorder(a);
    r.onEvent = [&](const char* what) {
        // Compared as a std::string, since == on two const char* would compare addresses.
        // Disabling here comes before the first Drag of the same move, so the handler has to be
        // checked again for each event.
        if (std::string(what) == "BeginDrag") r.setEnabled(false);
    };
    const glm::vec2 start = screenPoint(a);
    press(start);
    moveTo(start + glm::vec2(40, 0));
    moveTo(start + glm::vec2(50, 0));
    release(start + glm::vec2(50, 0));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:BeginDrag"}));
}

TEST_F(EventSystemTest, DeactivatedObjectGetsNoReleaseAndNothingBreaks) {
    GameObject& a = target("A", {0, 0});
    recorder(a);
    press(screenPoint(a));
    // The press is still open when its object goes inactive, and is then released and the object
    // destroyed. The input system must drop the held target without calling it.
    a.setActive(false);
    release(screenPoint(a));
    GameObject::destroy(&a);
    frames(1);
    // A stood at the centre of the canvas, so this tap lands where it used to be and must find
    // nothing.
    tap(screenPoint(canvas.gameObject()));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down"}));
}

TEST_F(EventSystemTest, FingersAreTrackedSeparately) {
    GameObject& a = target("A", {-200, 0});
    GameObject& b = target("B", {200, 0});
    recorder(a);
    recorder(b);
    press(screenPoint(a), 0);
    press(screenPoint(b), 1);
    release(screenPoint(a), 0);
    // Without an id the question is whether some pointer is down, so finger 1 keeps it true after
    // finger 0 has lifted.
    EXPECT_TRUE(input().isPointerDown());
    EXPECT_TRUE(input().isPointerDown(1));
    EXPECT_FALSE(input().isPointerDown(0));
    release(screenPoint(b), 1);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"A:Down", "B:Down", "A:Up", "A:Click", "B:Up", "B:Click"}));
    // The last position stays readable after the finger has lifted.
    EXPECT_EQ(input().pointerPosition(1), screenPoint(b));
}

TEST_F(EventSystemTest, SecondPressWithoutReleaseEndsTheFirst) {
    GameObject& a = target("A", {0, 0});
    recorder(a);
    press(screenPoint(a));
    // Same finger, no release between: the open press is closed first, with a click as the pointer
    // is still over A, and then a new one begins.
    press(screenPoint(a));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:Down", "A:Up", "A:Click", "A:Down"}));
}

TEST_F(EventSystemTest, ReleaseWithoutPressAndPressOnNothingAreHarmless) {
    GameObject& a = target("A", {0, 0});
    recorder(a);
    release(screenPoint(a));
    // Point (1, 1) is in the corner of the screen, far from A at the centre.
    tap({1, 1});
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(input().raycast({1, 1}), nullptr);
}

// On a 2160 x 3840 screen a canvas pixel is two screen pixels, so a 100-pixel
// drag moves a tool that adds delta / scaleFactor by 50 canvas pixels.
TEST_F(EventSystemTest, DragMovesByDeltaOverScaleFactor) {
    // Set before any screen point is computed, because those points depend on the scale.
    engine::Screen::setSize(2160, 3840);
    GameObject& tool = target("Tool", {10, 20});
    tool.addComponent<DragMover>().canvas = &canvas;
    const glm::vec2 start = screenPoint(tool);
    press(start);
    // The first step of 10 pixels is not past the threshold, so the second one starts the drag and
    // delivers 20. The deltas still add up to 100, which moves y from 20 to 20 + 100 / 2 = 70.
    for (int step = 1; step <= 10; ++step) moveTo(start + glm::vec2(0, 10.0f * step));
    release(start + glm::vec2(0, 100));
    EXPECT_NEAR(tool.transform().anchoredPosition().x, 10.0f, 1e-3);
    EXPECT_NEAR(tool.transform().anchoredPosition().y, 70.0f, 1e-3);
    EXPECT_NEAR(screenPoint(tool).y - start.y, 100.0f, 1e-2);  // still under the finger
}

}  // namespace

/*
 * Checks which trigger calls the physics step makes as box areas start, keep and stop overlapping.
 * A typical test places objects, runs step() and compares the journal it returns, so the order of
 * the calls counts as much as their content. The journal is one static list shared by every probe
 * and fixture, and step() empties it first, so a comparison covers a single frame. Tests that loop
 * over cases build a fixture of their own per case, so no overlap carries over from the case
 * before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "trigger_probe.h"

using engine::BoxCollider2D;
using engine::GameObject;
using test::TriggerProbe;
using Journal = std::vector<std::string>;

namespace {

struct TriggerEventsTest : ::testing::Test, test::TriggerFixture {};

TEST_F(TriggerEventsTest, AreasMovingThroughEachOtherEnterStayAndExitOncePerStep) {
    GameObject& a = area("A", {-2.1f, 0.0f});
    area("B", {0.0f, 0.0f});
    const Journal enter{"a:Enter:B", "b:Enter:A"}, stay{"a:Stay:B", "b:Stay:A"},
        exit{"a:Exit:B", "b:Exit:A"};
    const struct {
        float x;
        // Both areas are 1 wide and B stays at 0, so they overlap while A's x is less than 1 from
        // it: -1.5 is clear, -0.9 overlaps by 0.1, and 1.5 is clear again. The last two rows jump
        // from 2.1 to 0.5 and on to 3.0: an overlap that ended starts over with an Enter, and one
        // step is enough to leave.
        Journal calls;
    } steps[] = {{-2.1f, {}},  {-1.5f, {}},  {-0.9f, enter}, {-0.3f, stay}, {0.3f, stay},
                 {0.9f, stay}, {1.5f, exit}, {2.1f, {}},     {0.5f, enter}, {3.0f, exit}};
    for (const auto& s : steps) {
        a.transform().setLocalPosition({s.x, 0.0f, 0.0f});
        EXPECT_EQ(step(), s.calls) << "A at x = " << s.x;
    }
}

TEST_F(TriggerEventsTest, DisablingOrDeactivatingASideEndsTheOverlapAtTheNextStep) {
    enum class Action { DisableArea, DeactivateObject, DeactivateParent };
    const struct {
        const char* name;
        Action action;
        Journal exitCalls;  // the deactivated side's behaviours are asleep
    } cases[] = {
        {"disabled area", Action::DisableArea, {"a:Exit:B", "b:Exit:A"}},
        {"deactivated object", Action::DeactivateObject, {"b:Exit:A"}},
        {"deactivated parent", Action::DeactivateParent, {"b:Exit:A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TriggerFixture f;
        GameObject& holder = f.object("Holder", {0.0f, 0.0f});
        // Put together by hand because area() takes no parent, and the DeactivateParent case needs
        // A below Holder.
        GameObject& a = f.object("A", {0.0f, 0.0f}, &holder.transform());
        BoxCollider2D& areaA = f.box(a);
        f.probe(a, "a");
        f.area("B", {0.5f, 0.0f});
        ASSERT_EQ(f.step(), (Journal{"a:Enter:B", "b:Enter:A"}));

        auto apply = [&](bool on) {
            switch (c.action) {
                case Action::DisableArea:
                    return areaA.setEnabled(on);
                case Action::DeactivateObject:
                    return a.setActive(on);
                case Action::DeactivateParent:
                    return holder.setActive(on);
            }
        };
        apply(false);
        EXPECT_EQ(f.step(), c.exitCalls);
        // The overlap must be gone from the world's own record too, not only from the calls.
        EXPECT_FALSE(f.touching(areaA, *f.scene().find("B")->getComponent<BoxCollider2D>()));
        // A second step without calls shows that the exit is sent once.
        EXPECT_EQ(f.step(), Journal{});
        apply(true);
        // Coming back counts as a new overlap, so it is Enter again and not Stay.
        EXPECT_EQ(f.step(), (Journal{"a:Enter:B", "b:Enter:A"}));
    }
}

TEST_F(TriggerEventsTest, DestroyedSideEndsTheOverlapWithoutACall) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "area destroyed");
        test::TriggerFixture f;
        GameObject& a = f.area("A", {0.0f, 0.0f});
        f.area("B", {0.5f, 0.0f});
        f.step();
        if (wholeObject)
            GameObject::destroy(&a);
        else
            GameObject::destroy(a.getComponent<BoxCollider2D>());
        // Asked for between frames, the destroy lands at the end of the next
        // frame: its physics step still sees the overlap.
        EXPECT_EQ(f.step(), (Journal{"a:Stay:B", "b:Stay:A"}));
        // Unlike disabling, destroying sends no Exit, not even to B, whose probe is still there
        // and enabled.
        EXPECT_EQ(f.step(), Journal{});
        EXPECT_EQ(f.engine.physics().contactCount(), 0u);
    }
}

// Stays come once per physics step of game time, however the frames fall.
TEST_F(TriggerEventsTest, StaysCountPhysicsStepsNotFrames) {
    const struct {
        double frame;
        int frames;
        float timeScale;
        // The counts follow from 0.02 s steps: 50 frames of 0.02 s are 1 s of game time, so 50
        // steps, of which the first enters and 49 stay. Ten frames of 0.1 s at half speed are 0.5
        // s, so 25 steps and 24 stays. A value of -1 means no step ran, so no Enter is expected
        // either.
        int stays;  // per side, after the enter
    } cases[] = {
        {0.02, 50, 1.0f, 49},   // one step a frame
        {0.01, 100, 1.0f, 49},  // a step every other frame
        {0.05, 20, 1.0f, 49},   // two or three steps a frame
        {0.1, 10, 0.5f, 24},    // half speed: half the steps
        {0.1, 10, 0.0f, -1},    // frozen: no step, not even the enter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s frames at time scale " << c.timeScale);
        test::TriggerFixture f;
        f.area("A", {0.0f, 0.0f});
        f.area("B", {0.5f, 0.0f});
        f.engine.clock().setTimeScale(c.timeScale);
        TriggerProbe::journal().clear();
        // Frames are run directly because step() fixes the frame length and would empty the
        // journal each time, while the counts below need the calls of all frames together.
        for (int i = 0; i < c.frames; ++i) f.engine.frame(c.frame);
        const auto& calls = TriggerProbe::journal();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:Enter:B"), c.stays >= 0 ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:Stay:B"), std::max(c.stays, 0));
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "b:Stay:A"), std::max(c.stays, 0));
    }
}

TEST_F(TriggerEventsTest, CallsFollowTheOrderTheOverlapsBegan) {
    GameObject& a = area("A", {5.0f, 0.0f});
    area("B", {-0.5f, 0.0f});
    area("C", {0.0f, 0.0f});
    EXPECT_EQ(step(), (Journal{"b:Enter:C", "c:Enter:B"}));
    // At 0.6 A is within 1 of C at 0 but 1.1 away from B at -0.5, so just one new overlap begins.
    a.transform().setLocalPosition({0.6f, 0.0f, 0.0f});  // A comes first in the scene
    // The older pair B and C is reported first although A was created before both.
    EXPECT_EQ(step(), (Journal{"b:Stay:C", "c:Stay:B", "a:Enter:C", "c:Enter:A"}));
}

TEST_F(TriggerEventsTest, EachAreaOfAnObjectOverlapsOnItsOwn) {
    GameObject& a = area("A", {0.0f, 0.0f});
    BoxCollider2D& second = box(a);  // overlaps A's first area: same object, no calls
    // B covers 0.2 to 1.2 in x. A's first area covers -0.5 to 0.5 and the shifted one -0.3 to 0.7,
    // so each overlaps B.
    second.offset = {0.2f, 0.0f};
    area("B", {0.7f, 0.0f});
    EXPECT_EQ(step(), (Journal{"a:Enter:B", "b:Enter:A", "a:Enter:B", "b:Enter:A"}));
    second.setEnabled(false);
    // The pair that lasts sends Stay and the pair of the disabled area sends Exit in the same
    // step, which shows that overlaps are kept per area and not per object.
    EXPECT_EQ(step(), (Journal{"a:Stay:B", "b:Stay:A", "a:Exit:B", "b:Exit:A"}));
}

TEST_F(TriggerEventsTest, OnlyPairsWithATriggerAreaSendCalls) {
    const struct {
        bool aTrigger, bTrigger, calls;
    } cases[] = {
        {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        test::TriggerFixture f;
        f.area("A", {0.0f, 0.0f}).getComponent<BoxCollider2D>()->isTrigger = c.aTrigger;
        f.area("B", {0.5f, 0.0f}).getComponent<BoxCollider2D>()->isTrigger = c.bTrigger;
        EXPECT_EQ(!f.step().empty(), c.calls) << c.aTrigger << " " << c.bTrigger;
    }
}

TEST_F(TriggerEventsTest, DisabledBehavioursAreNotCalled) {
    GameObject& a = area("A", {0.0f, 0.0f});
    area("B", {0.5f, 0.0f});
    // Only the probe is switched off. A's area still takes part, so B hears of it.
    a.getComponent<TriggerProbe>()->setEnabled(false);
    EXPECT_EQ(step(), (Journal{"b:Enter:A"}));
}

TEST_F(TriggerEventsTest, ACopiedAreaOverlapsOnItsOwn) {
    GameObject& original = area("A", {0.0f, 0.0f});
    area("B", {0.5f, 0.0f});
    step();
    GameObject& copy = GameObject::instantiate(original);
    copy.setName("Copy");
    copy.transform().setLocalPosition({1.2f, 0.0f, 0.0f});  // on B, clear of A
    // The copy was made while A overlapped B, yet it begins with its own Enter instead of taking
    // over A's running overlap.
    EXPECT_EQ(step(), (Journal{"a:Stay:B", "b:Stay:A", "b:Enter:Copy"}));
}

TEST_F(TriggerEventsTest, HandlerRemovingAnAreaStopsCallsAboutIt) {
    GameObject& a = area("A", {0.0f, 0.0f});
    probe(a, "a2");
    GameObject& b = area("B", {0.5f, 0.0f});
    area("C", {-0.6f, 0.0f});
    // This sets the handler of the probe labelled a, not a2. The probe writes its journal entry
    // before it runs the handler, so the name of the other object is read while its area still
    // exists.
    a.getComponent<TriggerProbe>()->handler = [&](const std::string&, engine::Collider2D& other) {
        if (&other.gameObject() == &b) b.removeComponent(other);  // at once, mid-delivery
    };
    // After the removal neither a2 nor b is told of the A and B overlap, while the pair A and C is
    // delivered in full. B and C are 1.1 apart and never meet.
    EXPECT_EQ(step(), (Journal{"a:Enter:B", "a:Enter:C", "a2:Enter:C", "c:Enter:A"}));
    EXPECT_EQ(step(), (Journal{"a:Stay:C", "a2:Stay:C", "c:Stay:A"}));
}

TEST_F(TriggerEventsTest, HandlerDeactivatingTheOtherSideGetsItsExitNextStep) {
    GameObject& a = area("A", {0.0f, 0.0f});
    GameObject& b = area("B", {0.5f, 0.0f});
    // Late has no probe, so only A's calls about it can appear.
    GameObject& late = object("Late", {-0.6f, 0.0f});
    BoxCollider2D& lateArea = box(late);
    lateArea.setEnabled(false);
    a.getComponent<TriggerProbe>()->handler = [&](const std::string& phase, engine::Collider2D&) {
        if (phase != "Enter") return;
        b.setActive(false);
        lateArea.setEnabled(true);  // joins from the next step on
    };
    EXPECT_EQ(step(), (Journal{"a:Enter:B"}));
    // B went inactive before its own Enter was due, so it hears nothing, but A, which had its
    // Enter, still gets the matching Exit.
    EXPECT_EQ(step(), (Journal{"a:Exit:B", "a:Enter:Late"}));
    EXPECT_EQ(step(), (Journal{"a:Stay:Late"}));
}

TEST_F(TriggerEventsTest, HandlerDestroyingBothObjectsIsSafe) {
    GameObject& a = area("A", {0.0f, 0.0f});
    GameObject& b = area("B", {0.5f, 0.0f});
    a.getComponent<TriggerProbe>()->handler = [&](const std::string&, engine::Collider2D&) {
        GameObject::destroy(&a);
        GameObject::destroy(&b);
    };
    // Destroying from a handler waits for the end of the frame, so B's Enter still arrives. After
    // this step the references a and b must not be used.
    EXPECT_EQ(step(), (Journal{"a:Enter:B", "b:Enter:A"}));
    EXPECT_EQ(step(), Journal{});
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

}  // namespace

// When the engine says its next work is due: a window left alone sleeps that
// long, so an answer too late loses a step and one too early wastes a frame.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "platform/input/event_system.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "probe.h"

using engine::GameObject;

namespace {

// What secondsUntilDue answers when no work is waiting. Infinity compares equal to itself, so
// EXPECT_EQ can be used on it.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kFrame = 1.0 / 60;

// Waits, or does nothing, in the ways a scene may.
struct Waiter : engine::Behaviour {
    int fired = 0;
    engine::Task gameWait(double s) {
        co_await engine::WaitForSeconds(s);
        ++fired;
    }
    engine::Task realWait(double s) {
        co_await engine::WaitForSecondsRealtime(s);
        ++fired;
    }
    // Has no end of its own and wants each frame, so while it runs the answer has to be 0.
    engine::Task everyFrame() {
        for (;;) {
            co_await engine::NextFrame();
            ++fired;
        }
    }
};

// Updates every frame, but says when it has nothing to do.
struct Restful : engine::Behaviour {
    bool busy = false;
    void Update() override {}
    // Asked afresh for each answer: the last test flips busy without running a frame and due()
    // changes at once.
    bool updatesEveryFrame() const override { return busy; }
};

// An engine with one object that can wait.
struct Stage : test::EngineFixture {
    // The fixture base is built before these members, and members are built in the order they are
    // declared. So scene() works here, and object is ready when waiter needs it.
    GameObject& object = GameObject::create(scene(), "Thing");
    Waiter& waiter = object.addComponent<Waiter>();
    double due() { return engine.secondsUntilDue(); }
};

struct NextDueTest : ::testing::Test, Stage {};

TEST_F(NextDueTest, AnIdleSceneHasNothingDue) {
    object.addComponent<Restful>();
    frames(2);
    EXPECT_EQ(due(), kNever);
}

TEST_F(NextDueTest, EachKindOfWorkIsDueWhenItRuns) {
    // Each case starts one kind of work in a Stage of its own. A due of 0 stands for work that
    // wants the very next frame. The tween with nowhere to go moves x from 0 to 0, so there is
    // nothing to draw until its end after 0.5 s.
    const struct {
        const char* name;
        double timeScale;
        std::function<void(Stage&, int& fired)> start;
        double due;  // real seconds after the frame that started it
    } cases[] = {
        {"a running tween", 1, [](Stage& t, int&) { engine::DOMoveX(t.object.transform(), 5, 1); },
         0},
        {"a tween's delay", 1,
         [](Stage& t, int&) { engine::DOMoveX(t.object.transform(), 5, 1).SetDelay(0.5f); }, 0.5},
        {"a tween's delay at half speed", 0.5,
         [](Stage& t, int&) { engine::DOMoveX(t.object.transform(), 5, 1).SetDelay(0.5f); }, 1.0},
        {"a timer tween", 1,
         [](Stage&, int& fired) { engine::DOVirtualDelayedCall(0.75f, [&fired] { ++fired; }); },
         0.75},
        {"a tween with nowhere to go", 1,
         [](Stage& t, int&) { engine::DOMoveX(t.object.transform(), 0, 0.5f); }, 0.5},
        {"a sequence's delayed step", 1,
         [](Stage& t, int& fired) {
             engine::DOSequence(t.object).AppendInterval(0.4f).AppendCallback(
                 [&fired] { ++fired; });
         },
         0.4},
        {"a game-time wait", 1,
         [](Stage& t, int&) { t.waiter.StartCoroutine(t.waiter.gameWait(0.3)); }, 0.3},
        {"a game-time wait at double speed", 2,
         [](Stage& t, int&) { t.waiter.StartCoroutine(t.waiter.gameWait(0.3)); }, 0.15},
        {"a real-time wait, whatever the scale", 0.25,
         [](Stage& t, int&) { t.waiter.StartCoroutine(t.waiter.realWait(0.3)); }, 0.3},
        {"a delayed call", 1,
         [](Stage& t, int&) { t.waiter.Invoke([&t] { ++t.waiter.fired; }, 0.6f); }, 0.6},
        {"a sequence waiting a frame", 1,
         [](Stage& t, int&) { t.waiter.StartCoroutine(t.waiter.everyFrame()); }, 0},
        {"a behaviour updating every frame", 1,
         [](Stage& t, int&) { t.object.addComponent<test::Probe>(); }, 0},
        {"a held pointer", 1,
         [](Stage& t, int&) {
             t.engine.input().pointerDown(0, {10, 10});
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage t;
        t.frames(1);
        // The scale converts game seconds to real ones: a delay of 0.5 at scale 0.5 takes 0.5 /
        // 0.5 = 1.0, and a wait of 0.3 at scale 2 takes 0.15. The real-time wait keeps its 0.3 at
        // scale 0.25.
        engine::Time::setTimeScale(float(c.timeScale));
        int fired = 0;
        c.start(t, fired);
        t.frames(1);  // the frame that starts it; input and posts wait in the queue
        if (c.due == 0) {
            EXPECT_EQ(t.due(), 0.0);
            continue;
        }
        // The frame that started the work has already used up 1/60 s of it: the timer of 0.75 has
        // about 0.733 left.
        EXPECT_NEAR(t.due(), c.due - kFrame, 1e-4);
    }
}

// Sleeping for the answer and then running one frame of that length does
// what 60 frames a second would have done by then: nothing sooner.
TEST_F(NextDueTest, AFrameAsLongAsTheAnswerRunsTheWorkAndAShorterOneDoesNot) {
    int fired = 0;
    engine::DOVirtualDelayedCall(0.5f, [&fired] { ++fired; });
    waiter.StartCoroutine(waiter.gameWait(0.8));
    frames(1);
    // About 0.483 is left of the 0.5 s call after one frame. Stopping 0.01 short of that fires
    // nothing, a frame of the remaining 0.01 fires the call, and the next answer is about 0.3,
    // which takes the clock to the 0.8 s wait.
    const double first = due();
    ASSERT_GT(first, 0.3);
    engine.frame(first - 0.01);
    EXPECT_EQ(fired, 0);
    engine.frame(due());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(waiter.fired, 0);
    engine.frame(due());
    EXPECT_EQ(waiter.fired, 1);
    EXPECT_EQ(due(), kNever);
}

TEST_F(NextDueTest, WorkOrInputWaitingForTheNextFrameIsDue) {
    int wakeUps = 0;
    engine.mainThread().setWakeUp([&wakeUps] { ++wakeUps; });
    frames(1);
    // The join makes sure the post has happened before the wake-up count and the answer are read.
    // The callback is what rouses a sleeping window when work arrives from another thread.
    std::thread([this] { engine.mainThread().post([] {}); }).join();
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(due(), 0.0);
    frames(1);
    EXPECT_EQ(due(), kNever);
    // Input waits in a queue for the next frame just as posted work does, so it makes that frame
    // due although nothing in the scene is moving.
    engine.input().pointerMove(0, {10, 10});
    EXPECT_EQ(due(), 0.0);
    frames(1);
    EXPECT_EQ(due(), kNever);
}

TEST_F(NextDueTest, AnEndlessPulseAloneSteps30TimesASecond) {
    GameObject& button = GameObject::create(scene(), "Button");
    // A loop count of -1 gives the pulse no end, so on its own it is stepped at a lower rate. The
    // move added below does end, after 1 s, and brings the answer back to 0.
    engine::DOScale(button.transform(), 1.05f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
    frames(1);
    EXPECT_DOUBLE_EQ(due(), 1.0 / 30);
    engine::DOMoveX(object.transform(), 5, 1);
    frames(1);
    EXPECT_EQ(due(), 0.0) << "anything else moving draws every frame";
}

TEST_F(NextDueTest, PausedTweensAndAStoppedClockWaitForNothing) {
    engine::DOMoveX(object.transform(), 5, 1).Pause();
    waiter.StartCoroutine(waiter.gameWait(0.3));
    // With the clock stopped no amount of real time completes a 0.3 s game wait, so it must count
    // as not due at all rather than due in 0.3 s.
    engine::Time::setTimeScale(0);
    frames(1);
    EXPECT_EQ(due(), kNever);
}

TEST_F(NextDueTest, ABehaviourWithItsOwnUpdateIsDueUntilItSaysItRests) {
    Restful& restful = object.addComponent<Restful>();
    restful.busy = true;
    frames(1);
    EXPECT_EQ(due(), 0.0);
    restful.busy = false;
    EXPECT_EQ(due(), kNever);
}

}  // namespace

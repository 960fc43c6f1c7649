/*
 * Runs coroutines and delayed calls on a real engine in frames of 0.1 s, and checks when each wait
 * ends and what cuts it short. The coroutines add a mark after each wait, so the list of marks
 * tells which waits have ended and in what order. Most tests start work on the fixture's seq,
 * change the time scale or the state of its owner, and run on. The scheduler's own counts then
 * show whether anything stayed behind.
 */
#include <gtest/gtest.h>

#include "probe.h"

using engine::GameObject;
using engine::Task;

namespace {

struct Sequencer : engine::Behaviour {
    std::vector<std::string> marks;
    Task waitGame(double s) {
        co_await engine::WaitForSeconds(s);
        marks.push_back("game");
    }
    Task waitReal(double s) {
        co_await engine::WaitForSecondsRealtime(s);
        marks.push_back("real");
    }
    Task frameThenEnd() {
        co_await engine::NextFrame();
        // The frame number in the mark lets the test see that both waits ended in the same frame.
        marks.push_back("next:" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForEndOfFrame();
        marks.push_back("end:" + std::to_string(engine::Time::frameCount()));
    }
};

// Stops itself from inside its own sequence, between two marks.
struct SelfStopper : engine::Behaviour {
    enum class How { DeactivateObject, StopAllCoroutines, DestroyObject };
    How how = How::DeactivateObject;
    std::vector<std::string> marks;
    // The stop comes while this coroutine is executing, when its frame cannot be destroyed yet, so
    // it runs on to the second wait and ends there. A mark "resumed" would mean it had been picked
    // up again.
    Task run() {
        co_await engine::WaitForSeconds(0.1);
        marks.push_back("before");
        switch (how) {
            case How::DeactivateObject:
                gameObject().setActive(false);
                break;
            case How::StopAllCoroutines:
                StopAllCoroutines();
                break;
            case How::DestroyObject:
                GameObject::destroy(&gameObject());
                break;
        }
        marks.push_back("after");  // the step under way still finishes
        co_await engine::WaitForSeconds(0.1);
        marks.push_back("resumed");
    }
};

struct SchedulerTest : ::testing::Test, test::EngineFixture {
    Sequencer& seq = GameObject::create(scene(), "S").addComponent<Sequencer>();
    // Runs frames of 0.1 s until `seconds` of real time passed.
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame, so a product just under a
        // whole number does not lose one: 0.3 gives 3.5, cut to 3.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine.frame(0.1);
    }
};

TEST_F(SchedulerTest, GameSecondsWaitCountsFromTheFrameItStarted) {
    seq.StartCoroutine(seq.waitGame(0.3));
    // Two frames cover 0.2 of the 0.3 s, so no mark may be there yet; the third frame completes
    // the wait.
    run(0.2);
    EXPECT_TRUE(seq.marks.empty());
    run(0.1);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"game"}));
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesGameWaitsAndDelayedCallsButNotRealWaits) {
    int calls = 0;
    seq.StartCoroutine(seq.waitGame(0.5));
    seq.StartCoroutine(seq.waitReal(0.5));
    seq.Invoke([&] { ++calls; }, 0.5);
    // Set before a frame has run, so none of the 0.5 s of game time has passed. Ten frames then
    // finish just the real wait, and five more at scale 1 finish the game wait and the delayed
    // call.
    engine::Time::setTimeScale(0);
    run(1.0);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"real"}));
    EXPECT_EQ(calls, 0);
    engine::Time::setTimeScale(1);
    run(0.5);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"real", "game"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, NextFrameAndEndOfFrame) {
    engine.frame(0.1);  // frame 1
    seq.StartCoroutine(seq.frameThenEnd());
    engine.frame(0.1);  // frame 2
    // The sequence starts after frame 1 is over, so NextFrame resumes it in frame 2, and the end
    // of that same frame is still to come.
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"next:2", "end:2"}));
}

TEST_F(SchedulerTest, DeactivatingTheObjectEndsSequencesAndDelayedCalls) {
    int calls = 0;
    seq.StartCoroutine(seq.waitGame(0.2));
    seq.Invoke([&] { ++calls; }, 0.2);
    // Off and on again with no frame in between still ends both for good; reactivating restores
    // neither.
    seq.gameObject().setActive(false);
    seq.gameObject().setActive(true);
    run(0.5);
    EXPECT_TRUE(seq.marks.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

TEST_F(SchedulerTest, DisablingOnlyTheBehaviourKeepsItsSequences) {
    seq.StartCoroutine(seq.waitGame(0.2));
    // Unlike the object's active state in the test above, the behaviour's enabled flag does not
    // decide whether its sequences go on.
    seq.setEnabled(false);
    run(0.3);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"game"}));
}

TEST_F(SchedulerTest, DestroyingTheOwnerEndsEverything) {
    int calls = 0;
    seq.StartCoroutine(seq.waitReal(0.2));
    seq.Invoke([&] { ++calls; }, 0.2);
    // Takes effect at the end of the first frame, at 0.1 s, before either of the 0.2 s waits is
    // over.
    GameObject::destroy(&seq.gameObject());
    run(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
    EXPECT_EQ(engine.scheduler().delayedCallCount(), 0u);
}

TEST_F(SchedulerTest, ASequenceThatStopsItsOwnerEndsAtItsNextWait) {
    const struct {
        const char* name;
        SelfStopper::How how;
    } cases[] = {{"deactivates its object", SelfStopper::How::DeactivateObject},
                 {"stops all sequences", SelfStopper::How::StopAllCoroutines},
                 {"destroys its object", SelfStopper::How::DestroyObject}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate engine for each case keeps its sequence count free of what the other cases
        // started.
        test::EngineFixture f;
        auto& stopper = GameObject::create(f.scene(), "Stopper").addComponent<SelfStopper>();
        engine::Ref<SelfStopper> ref(&stopper);
        stopper.how = c.how;
        stopper.StartCoroutine(stopper.run());
        for (int i = 0; i < 10; ++i) f.engine.frame(0.1);
        // Empty when the object destroyed itself; the marks went with it, so that case is judged
        // by the sequence count alone.
        if (ref) {
            EXPECT_EQ(ref->marks, (std::vector<std::string>{"before", "after"}));
            if (c.how == SelfStopper::How::DeactivateObject) ref->gameObject().setActive(true);
            for (int i = 0; i < 3; ++i) f.engine.frame(0.1);
            EXPECT_EQ(ref->marks.size(), 2u) << "reactivating does not bring it back";
        }
        EXPECT_EQ(f.engine.scheduler().sequenceCount(), 0u);
    }
}

TEST_F(SchedulerTest, PostedWorkRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    std::thread worker(
        [&] { engine.mainThread().post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first puts the post in the queue before the frame that has to run it.
    worker.join();
    engine.frame(0.1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace

/*
 * Checks single tweens: when they read their start value, how delays, loops and time scale shape
 * them, and how pausing, killing or destroying selects which ones stop. The fixture makes Linear
 * the default ease, so an expected position is the start plus the distance times the share of the
 * duration passed. Tests create a tween, let run advance the engine in frames of 1/8 s, and then
 * look at the object and the count of callbacks.
 */
#include "platform/tween/tween_manager.h"

#include <gtest/gtest.h>

#include "../core/probe.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;

namespace {

// Frames of 1/8 s: every time below is exact in binary, so no case sits on a
// rounding edge.
constexpr double kFrame = 0.125;

struct TweenTest : ::testing::Test, test::EngineFixture {
    TweenTest() { engine::SetDefaultEase(Ease::Linear); }
    GameObject& object(const std::string& name, float x = 0.0f) {
        GameObject& go = GameObject::create(scene(), name);
        go.transform().setLocalPosition({x, 0.0f, 0.0f});
        return go;
    }
    // Adding one half rounds to the nearest whole frame, so 0.25 s gives 2 frames. Times that
    // aren't a multiple of 1/8 s would be shifted to one.
    void run(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    static float x(GameObject& go) { return go.transform().localPosition().x; }
};

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsNotWhenTheTweenIsMade) {
    GameObject& go = object("Tool");
    int starts = 0;
    // The returned handle isn't kept; the tween runs on without it.
    engine::DOLocalMoveX(go.transform(), 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    run(0.25);
    EXPECT_EQ(x(go), 0.0f);                               // waiting: nothing is written
    go.transform().setLocalPosition({4.0f, 0.0f, 0.0f});  // moved by the game meanwhile
    // These two frames bring the total to 0.5 s, the end of the delay, where the tween starts and
    // takes 4 as its start value.
    run(0.25);
    EXPECT_EQ(starts, 1);
    run(0.5);
    EXPECT_FLOAT_EQ(x(go), 7.0f);  // halfway from 4, not from 0
    run(0.5);
    EXPECT_FLOAT_EQ(x(go), 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromShowsItsValueAtOnceAndIgnoresTheCurrentOne) {
    GameObject& go = object("Badge", 3.0f);
    engine::DOLocalMoveX(go.transform(), 10.0f, 1.0f).From(-2.0f).SetDelay(0.5f);
    EXPECT_EQ(x(go), -2.0f);
    // Written during the delay and meant to be lost: after 0.5 s of delay and 0.5 s of motion the
    // bead of the check is at -2 + 12 * 0.5 = 4.
    go.transform().setLocalPosition({100.0f, 0.0f, 0.0f});
    run(1.0);
    EXPECT_FLOAT_EQ(x(go), 4.0f);
}

struct LoopCase {
    const char* name;
    // The count of passes, each 1 s long in this test; -1 repeats without end.
    int loops;
    LoopType type;
    double at;
    float expected;
    bool active;
};

// TweenTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PositionAtTime) {
    const LoopCase& c = GetParam();
    GameObject& go = object("Bead");
    int completions = 0;
    auto h =
        engine::DOLocalMoveX(go.transform(), 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
    // At 1.25 s the second pass is a quarter done: Yoyo is on its way back at 7.5, while Restart
    // has begun again and is at 2.5. At 101.25 s, 101 passes are over, so the endless Yoyo is also
    // coming back.
    run(c.at);
    EXPECT_FLOAT_EQ(x(go), c.expected);
    EXPECT_EQ(h.IsActive(), c.active);
    EXPECT_EQ(completions, c.active ? 0 : 1);
    run(5.0);
    // An upper bound, because the endless case has still not completed, while the finite ones must
    // not report a second time.
    EXPECT_LE(completions, 1) << "completes once, after the last loop";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"YoyoOutward", 3, LoopType::Yoyo, 0.25, 2.5f, true},
                      LoopCase{"YoyoComingBack", 3, LoopType::Yoyo, 1.25, 7.5f, true},
                      LoopCase{"YoyoOutAgain", 3, LoopType::Yoyo, 2.25, 2.5f, true},
                      LoopCase{"YoyoOddEndsAtTheEnd", 3, LoopType::Yoyo, 3.0, 10.0f, false},
                      LoopCase{"YoyoEvenEndsAtTheStart", 2, LoopType::Yoyo, 2.0, 0.0f, false},
                      LoopCase{"YoyoEndless", -1, LoopType::Yoyo, 101.25, 7.5f, true},
                      LoopCase{"RestartJumpsBack", 3, LoopType::Restart, 1.25, 2.5f, true},
                      LoopCase{"RestartEndsAtTheEnd", 2, LoopType::Restart, 2.0, 10.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, PauseKillAndCompleteByTargetLeaveOtherTargetsAlone) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    int completedA = 0, completedB = 0;
    engine::DOLocalMoveX(a.transform(), 10.0f, 1.0f).OnComplete([&] { ++completedA; });
    engine::DOScale(a.transform(), 3.0f, 1.0f);
    engine::DOLocalMoveX(b.transform(), 10.0f, 1.0f).OnComplete([&] { ++completedB; });
    run(0.25);

    // Stops both tweens on this transform at a quarter of their way: x stays at 2.5 and the scale,
    // going from 1 to 3, at 1.5. Object B moves on.
    engine::DOPause(a.transform());
    run(0.25);
    EXPECT_FLOAT_EQ(x(a), 2.5f);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(x(b), 5.0f);
    // A paused tween still counts as tweening; only killing or finishing it ends that.
    EXPECT_TRUE(engine::IsTweening(a));

    engine::DOPlay(a.transform());
    run(0.25);
    EXPECT_FLOAT_EQ(x(a), 5.0f);  // resumes where it stopped

    // The result is the number of tweens stopped, here the move and the scale.
    EXPECT_EQ(engine::DOKill(a.transform()), 2);
    run(1.0);
    EXPECT_FLOAT_EQ(x(a), 5.0f);
    EXPECT_EQ(completedA, 0);  // a kill is not a completion
    EXPECT_FALSE(engine::IsTweening(a));
    EXPECT_EQ(completedB, 1);

    engine::DOLocalMoveX(a.transform(), -4.0f, 1.0f).OnComplete([&] { ++completedA; });
    // Addressed through the object this time, not its transform, and the tween is found all the
    // same.
    EXPECT_EQ(engine::DOKill(a, true), 1);
    EXPECT_FLOAT_EQ(x(a), -4.0f);  // completing jumps to the end at once
    EXPECT_EQ(completedA, 1);
}

TEST_F(TweenTest, WidgetTweensHaveTheWidgetAsTarget) {
    GameObject& go = object("Picture");
    auto& image = go.addComponent<engine::Image>();
    image.color.a = 0.0f;
    engine::DOFade(image, 1.0f, 1.0f);
    engine::DOLocalMoveX(go.transform(), 10.0f, 1.0f);
    // The fade has the image as its target, so it runs on to 0.5 while the move stays at 0.
    engine::DOPause(go);  // the object's own tweens only
    run(0.5);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    EXPECT_EQ(x(go), 0.0f);
    EXPECT_EQ(engine::DOKill(image), 1);
    // The move is only paused, and killing the image's tween has not touched it.
    EXPECT_TRUE(engine::IsTweening(go));
}

TEST_F(TweenTest, ZeroSecondTweenSetsItsValueAndCompletesOnTheNextUpdate) {
    const struct {
        const char* name;
        float delay;
        int framesUntilDone;
    } cases[] = {{"no delay", 0.0f, 1}, {"after a delay", 0.25f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so the object has to come from this fixture's scene and
        // the frames from its frames call, not from the outer test.
        test::EngineFixture f;
        GameObject& go = GameObject::create(f.scene(), "Snap");
        int completions = 0;
        auto h = engine::DOLocalMoveX(go.transform(), 5.0f, 0.0f).SetDelay(c.delay).OnComplete([&] {
            ++completions;
        });
        EXPECT_EQ(x(go), 0.0f);
        // Stops one frame short of the end. With a delay of 0.25 s that is one frame, at 0.125 s;
        // without a delay it is none.
        for (int i = 1; i < c.framesUntilDone; ++i) f.frames(1, kFrame);
        EXPECT_EQ(completions, 0);
        f.frames(1, kFrame);
        EXPECT_EQ(x(go), 5.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(h.IsActive());
        f.frames(3, kFrame);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    GameObject& game = object("Game");
    GameObject& real = object("Real");
    bool delayedCallRan = false;
    engine::DOLocalMoveX(game.transform(), 10.0f, 1.0f);
    engine::DOLocalMoveX(real.transform(), 10.0f, 1.0f).SetUpdate(true);
    // The delayed call follows game time, so it must wait out the freeze as the first move does.
    engine::DOVirtualDelayedCall(0.25f, [&] { delayedCallRan = true; });
    engine::Time::setTimeScale(0.0f);
    run(0.5);
    EXPECT_EQ(x(game), 0.0f);
    EXPECT_FALSE(delayedCallRan);
    EXPECT_FLOAT_EQ(x(real), 5.0f);
    engine::Time::setTimeScale(0.5f);
    // Half a real second at half speed is 0.25 s of game time: the first move reaches 2.5 and the
    // delayed call is just due, while the real-time move completes its full second.
    run(0.5);
    EXPECT_FLOAT_EQ(x(game), 2.5f);
    EXPECT_TRUE(delayedCallRan);
    EXPECT_FLOAT_EQ(x(real), 10.0f);
}

TEST_F(TweenTest, DestroyedTargetIsDroppedSilently) {
    GameObject& go = object("Coin");
    int completions = 0;
    engine::DOLocalMoveX(go.transform(), 10.0f, 1.0f).OnComplete([&] { ++completions; });
    run(0.25);
    GameObject::destroy(&go);
    // Runs well past the tween's end, so a completion that outlived its target would be counted.
    run(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ChainsLinkedByCompletionRunInTurn) {
    GameObject& go = object("Tool");
    std::vector<std::string> steps;
    engine::DOLocalMoveX(go.transform(), 4.0f, 0.5f).OnComplete([&] {
        steps.push_back("moved");
        engine::DOScale(go.transform(), 2.0f, 0.5f).OnComplete([&] {
            steps.push_back("scaled");
            // Called from inside a completion handler, so the manager must cope with its tweens
            // being killed while it is updating them.
            engine::KillAll();  // a handler leaving the scene stops everything
        });
        engine::DOLocalMoveX(go.transform(), 0.0f, 5.0f).SetDelay(0.25f);
    });
    run(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved"}));
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);  // begins next frame
    run(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved", "scaled"}));
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2.0f);
    // Noted, not computed: the last step of the 5 s move falls in the same frame as KillAll, so
    // its position depends on which tween is updated first.
    const float stoppedAt = x(go);
    run(1.0);
    EXPECT_EQ(x(go), stoppedAt);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillByIdAndDefaultEase) {
    GameObject& go = object("Hint");
    // Replaces the fixture's Linear before the tween is made. InQuad at one half is 0.25, and 0.25
    // * 8 gives the 2 checked below.
    engine::SetDefaultEase(Ease::InQuad);
    engine::DOLocalMoveX(go.transform(), 8.0f, 1.0f).SetId("Pulse");
    run(0.5);
    EXPECT_FLOAT_EQ(x(go), 2.0f);  // InQuad at one half
    EXPECT_EQ(engine::DOKill("Pulse"), 1);
    // A second kill finds nothing under this id and returns 0, so repeating it does no harm.
    EXPECT_EQ(engine::DOKill("Pulse"), 0);
}

}  // namespace

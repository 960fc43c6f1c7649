/*
 * Plays short tween sequences frame by frame and compares a journal of what happened, and when,
 * with a table. Each row of kCases holds a build function, an interruption with its time, the
 * expected journal and the bead's final position. The one test builds the sequence on a Stage,
 * steps the engine to 4 seconds, interrupts it on the way and then compares.
 */
#include "platform/tween/sequence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../core/probe.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

using engine::GameObject;
using engine::Sequence;

namespace {

// Frames of 1/8 s, so every step time below falls exactly on a frame.
constexpr double kFrame = 0.125;

// What happens to the sequence between two frames, at the case's time.
enum class Interrupt { None, Kill, Complete, DestroyOwner, FreezeOneSecond };

// A station that owns the sequence, and two objects its tweens move. The
// journal notes every start, end and call with the real time it happened.
struct Stage {
    // The callbacks made below capture this Stage by pointer, so it must stay in place and outlive
    // the sequence.
    engine::Engine& engine;
    GameObject& owner;
    GameObject& bead;
    GameObject& pin;
    std::vector<std::string> journal;

    void note(const std::string& what) {
        char at[32];
        // Unscaled time keeps running while the time scale is 0, so a freeze shows up as later
        // entries. The %g format drops trailing zeros, which is why the table says "@1" and
        // "@0.5".
        std::snprintf(at, sizeof at, "@%g", engine.clock().unscaledTime());
        journal.push_back(what + at);
    }
    engine::TweenHandle move(GameObject& go, const std::string& name, float to, float duration) {
        return engine::DOLocalMoveX(go.transform(), to, duration)
            .OnStart([this, name] { note(name + "+"); })
            .OnComplete([this, name] { note(name + "-"); });
    }
    // A and B move the same bead, so B's start shows where A left it. C moves the pin and can run
    // beside A without both writing one position.
    engine::TweenHandle a() { return move(bead, "A", 10.0f, 1.0f); }
    engine::TweenHandle b() { return move(bead, "B", 20.0f, 0.5f); }
    engine::TweenHandle c() { return move(pin, "C", 5.0f, 0.25f); }
    // An empty tween that notes the bead's position when it ends.
    engine::TweenHandle sampleBead(float after) {
        return engine::DOVirtualDelayedCall(after, [this] {
            // The cast cuts off the fraction, so the journal gets a plain whole number such as
            // "x15".
            note("x" + std::to_string(static_cast<int>(bead.transform().localPosition().x)));
        });
    }
    std::function<void()> call(std::string name) {
        return [this, name] { note(name); };
    }
};

struct SequenceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // Stage as an argument.
    Sequence (*build)(Stage&, Sequence);
    Interrupt interrupt;
    // Real time in seconds; it has to be a multiple of the frame length, or the loop never meets
    // it.
    double at;
    std::vector<std::string> journal;
    float beadX;  // where the bead rests in the end
};

const SequenceCase kCases[] = {
    {"AppendPlaysStepsOneAfterAnotherEachFromWhereTheLastLeftOff",
     [](Stage& st, Sequence s) {
         // B starts at 1 s from 10, where A ended. A quarter second later it is halfway to 20, so
         // the sample reads 15.
         return s.Append(st.a()).Append(st.b()).Join(st.sampleBead(0.25f));
     },
     Interrupt::None,
     0.0,
     {"A+@0", "A-@1", "B+@1", "x15@1.25", "B-@1.5", "done@1.5"},
     20.0f},
    {"JoinStartsWithTheLastTween",
     [](Stage& st, Sequence s) { return s.Append(st.a()).Join(st.c()); },
     Interrupt::None,
     0.0,
     {"A+@0", "C+@0", "C-@0.25", "A-@1", "done@1"},
     10.0f},
    {"IntervalsAndCallbacksTakeTheirTurn",
     [](Stage& st, Sequence s) {
         // Callbacks take no time, so "two" and the start of A share 0.5, where the interval ends.
         return s.AppendCallback(st.call("one"))
             .AppendInterval(0.5f)
             .AppendCallback(st.call("two"))
             .Append(st.a())
             .AppendCallback(st.call("three"));
     },
     Interrupt::None,
     0.0,
     {"one@0", "two@0.5", "A+@0.5", "A-@1.5", "three@1.5", "done@1.5"},
     10.0f},
    {"JoinAfterAnIntervalStillJoinsTheLastTween",
     [](Stage& st, Sequence s) {
         // C starts at 0 with A, not at 1.5 after the interval, and the interval still counts, so
         // "end" comes at 1.5.
         return s.Append(st.a()).AppendInterval(0.5f).Join(st.c()).AppendCallback(st.call("end"));
     },
     Interrupt::None,
     0.0,
     {"A+@0", "C+@0", "C-@0.25", "A-@1", "end@1.5", "done@1.5"},
     10.0f},
    {"ATweensDelayAndLoopsAreItsLength",
     [](Stage& st, Sequence s) {
         // The length is 0.25 of delay plus two loops of 0.5, so 1.25 in all. The second loop runs
         // back, which leaves the bead at 0.
         return s.Append(st.b().SetDelay(0.25f).SetLoops(2, engine::LoopType::Yoyo))
             .AppendCallback(st.call("end"));
     },
     Interrupt::None,
     0.0,
     {"B+@0.25", "B-@1.25", "end@1.25", "done@1.25"},
     0.0f},
    {"KilledMidwayStopsWhereItIs",
     [](Stage& st, Sequence s) {
         return s.Append(st.a()).Append(st.b()).AppendCallback(st.call("end"));
     },
     Interrupt::Kill,
     0.5,
     {"A+@0"},
     5.0f},
    {"KilledCompletingPlaysTheRestAtOnce",
     [](Stage& st, Sequence s) {
         // The rest runs in order at the time of the kill: A jumps to its end, then B starts and
         // ends, then both callbacks follow.
         return s.Append(st.a()).Append(st.b()).AppendCallback(st.call("end"));
     },
     Interrupt::Complete,
     0.5,
     {"A+@0", "A-@0.5", "B+@0.5", "B-@0.5", "end@0.5", "done@0.5"},
     20.0f},
    // The owner goes at the end of the next frame, as destroyed objects do.
    {"OwnerDestroyedMidwayDropsItWithoutACall",
     [](Stage& st, Sequence s) {
         // The frame after the destroy call still moves the bead, from 0.5 to 0.625 s, which gives
         // 6.25 where the plain kill gives 5.
         return s.Append(st.a()).Append(st.b()).AppendCallback(st.call("end"));
     },
     Interrupt::DestroyOwner,
     0.5,
     {"A+@0"},
     6.25f},
    {"ATimeScaleOfZeroHoldsIt",
     [](Stage& st, Sequence s) { return s.Append(st.a()).AppendCallback(st.call("end")); },
     Interrupt::FreezeOneSecond,
     0.5,
     {"A+@0", "A-@2", "end@2", "done@2"},
     10.0f},
};

class SequenceTable : public ::testing::TestWithParam<SequenceCase>, public test::EngineFixture {};

TEST_P(SequenceTable, StepsHappenInOrderAndOnTime) {
    const SequenceCase& c = GetParam();
    // With a linear ease a position is proportional to the time passed, which the expected values
    // in the table rely on.
    engine::SetDefaultEase(engine::Ease::Linear);
    Stage st{engine,
             GameObject::create(scene(), "Station"),
             GameObject::create(scene(), "Bead"),
             GameObject::create(scene(), "Pin"),
             {}};
    const Sequence seq = c.build(st, engine::DOSequence(st.owner)).OnComplete(st.call("done"));

    // Without this frame of zero length, the steps due at the very start would be noted at 0.125
    // instead of 0.
    engine.frame(0.0);  // the first tween pass, at time 0
    const auto now = [&] { return engine.clock().unscaledTime(); };
    // The longest case ends at 2 s; the time beyond that would reveal a step that runs late or
    // twice.
    while (now() < 4.0) {
        if (std::abs(now() - c.at) < 1e-9) {
            switch (c.interrupt) {
                case Interrupt::None:
                    break;
                case Interrupt::Kill:
                    seq.Kill();
                    break;
                case Interrupt::Complete:
                    seq.Kill(true);
                    break;
                case Interrupt::DestroyOwner:
                    GameObject::destroy(&st.owner);
                    break;
                case Interrupt::FreezeOneSecond:
                    engine.clock().setTimeScale(0.0);
                    break;
            }
        }
        // Frozen from 0.5 to 1.5, A has half a second left to play and so ends at 2.
        if (c.interrupt == Interrupt::FreezeOneSecond && std::abs(now() - c.at - 1.0) < 1e-9)
            engine.clock().setTimeScale(1.0);
        engine.frame(kFrame);
    }

    EXPECT_EQ(st.journal, c.journal);
    EXPECT_FLOAT_EQ(st.bead.transform().localPosition().x, c.beadX);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u) << "no tween is left waiting for its turn";
}

// GoogleTest builds test names from these strings, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/data/codec.h"

using engine::Ease;
using engine::evaluateEase;

namespace {

std::vector<Ease> everyEase() {
    std::vector<Ease> all;
    for (int i = 0; i < engine::kEaseCount; ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    EXPECT_FLOAT_EQ(evaluateEase(GetParam(), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(evaluateEase(GetParam(), 1.0f), 1.0f);
}

TEST_P(EveryEase, ApproachesItsEndsContinuously) {
    // A curve with a jump at either end would make tweens pop at start or
    // finish. The circular curves meet one end at a vertical tangent, so they
    // close in like sqrt(2 d); the exponential and elastic ones keep a step of
    // about 2^-10 there, too small to see.
    for (const float d : {1e-2f, 1e-3f, 1e-4f, 1e-5f}) {
        const float allowed = std::max(2e-3f, 1.5f * std::sqrt(d));
        EXPECT_NEAR(evaluateEase(GetParam(), d), 0.0f, allowed) << "at " << d;
        EXPECT_NEAR(evaluateEase(GetParam(), 1.0f - d), 1.0f, allowed) << "at 1 - " << d;
    }
}

TEST_P(EveryEase, NameReadsBackAsTheSameEase) {
    EXPECT_EQ(engine::easeFromName(engine::easeName(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(everyEase()), [](const auto& info) {
    return std::string(engine::easeName(info.param));
});

// Each "in" curve is its "out" curve turned around, and each "in-out" curve
// passes the middle at one half.
TEST(EaseFamilies, InMirrorsOutAndInOutCrossesTheMiddle) {
    for (int in = static_cast<int>(Ease::InSine); in < engine::kEaseCount; in += 3) {
        const Ease easeIn = static_cast<Ease>(in), easeOut = static_cast<Ease>(in + 1),
                   easeInOut = static_cast<Ease>(in + 2);
        SCOPED_TRACE(std::string(engine::easeName(easeIn)));
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            EXPECT_NEAR(evaluateEase(easeIn, t), 1.0f - evaluateEase(easeOut, 1.0f - t), 1e-5f);
        EXPECT_NEAR(evaluateEase(easeInOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseValues, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << engine::easeName(c.ease);
}

TEST(EaseSceneData, ReadsNamesAndNumbersAndReportsTheRest) {
    engine::BindContext ctx;
    Ease e = Ease::Unset;
    engine::Codec<Ease>::read("InOutElastic", e, ctx);
    EXPECT_EQ(e, Ease::InOutElastic);
    engine::Codec<Ease>::read(1, e, ctx);
    EXPECT_EQ(e, Ease::Linear);
    EXPECT_TRUE(ctx.errors.empty());
    for (const auto* bad : {R"("Wobbly")", "99", "-1", "true"}) {
        ctx.errors.clear();
        engine::Codec<Ease>::read(nlohmann::json::parse(bad), e, ctx);
        EXPECT_EQ(ctx.errors.size(), 1u) << bad;
        EXPECT_EQ(e, Ease::Linear) << "a bad value leaves the ease as it was";
    }
}

}  // namespace

/*
 * Checks two rules of the blush-on level through static calls, without a scene: the grinder's
 * verdict for a fill and which fruits need cutting.
 */
#include <gtest/gtest.h>

#include <string>

#include "levels/blush_on/blush_on_manager.h"
#include "stations/grinder_station.h"

namespace {

// The release's words by the bar's fill: each band starts at its boundary.
struct Band {
    float fill;
    const char* verdict;
};

class GrinderVerdictTest : public ::testing::TestWithParam<Band> {};

TEST_P(GrinderVerdictTest, TheFillFallsIntoItsBand) {
    // Wrapped in a string so that the text is compared.
    EXPECT_EQ(std::string(game::GrindButton::verdictFor(GetParam().fill)), GetParam().verdict);
}

// Each boundary is paired with a value just under it: 0.4999 is still "Too Early", 0.5 already
// "Perfect".
INSTANTIATE_TEST_SUITE_P(Bands, GrinderVerdictTest,
                         ::testing::Values(Band{0.2f, ""}, Band{0.2499f, ""},
                                           Band{0.25f, "Too Early"}, Band{0.4999f, "Too Early"},
                                           Band{0.5f, "Perfect"}, Band{0.7499f, "Perfect"},
                                           Band{0.75f, "Too Much"}, Band{1.0f, "Too Much"}));

TEST(BlushOnFruitTest, OnlyFruitsTwoToFourNeedTheKnife) {
    for (int fruit = -1; fruit <= 6; ++fruit)
        EXPECT_EQ(game::BlushOnManager::needsCutting(fruit), fruit >= 2 && fruit <= 4) << fruit;
}

}  // namespace

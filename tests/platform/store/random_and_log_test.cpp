/*
 * Covers two basics the rest of the engine leans on: random draws that depend only on their seed,
 * and a log that keeps the same lines in memory, for observers and in a file. The random tests
 * need no engine; the log test starts one in its own data directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/core/engine.h"
#include "store_test_support.h"

namespace {

TEST(EngineRandom, TheSameSeedReplaysTheSameDraws) {
    engine::Random a(42), b(42), other(43);
    std::vector<int> drawsA, drawsB, drawsOther;
    for (int i = 0; i < 50; ++i) {
        drawsA.push_back(a.range(0, 1000));
        drawsB.push_back(b.range(0, 1000));
        drawsOther.push_back(other.range(0, 1000));
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsOther);
}

TEST(EngineRandom, RangesFollowTheDesignersConvention) {
    engine::Random random(1);
    std::set<int> seen;
    // With five possible values, 500 draws all but surely meet each one, and the fixed seed makes
    // every run draw the same.
    for (int i = 0; i < 500; ++i) {
        seen.insert(random.range(0, 5));  // max is excluded for integers
        const float f = random.range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    // An empty or reversed range gives its minimum rather than failing.
    EXPECT_EQ(random.range(3, 3), 3);
    // The first argument counts as the minimum even when it is the larger one, so (5, 2) gives 5.
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(EngineLog, DesignerErrorsAreLoggedOnceEachAndReachTheFile) {
    store_test::DataDir dir;
    auto engine = store_test::startEngine(dir.path());
    std::vector<std::string> observed;
    engine->log().addObserver(
        [&](engine::Log::Level, const std::string& line) { observed.push_back(line); });
    engine->log().designerError("Unknown field 'colour' in Menu/Play");
    // The whole text decides what is a repeat: four calls leave three lines.
    engine->log().designerError("Unknown field 'colour' in Menu/Play");
    engine->log().designerError("Unknown class 'Sparkle' in Menu");
    engine->log().info("Level 2 started");

    const std::vector<std::string> expected = {"Unknown field 'colour' in Menu/Play",
                                               "Unknown class 'Sparkle' in Menu",
                                               "Level 2 started"};
    EXPECT_EQ(engine->log().lines(), expected);
    EXPECT_EQ(observed, expected);
    EXPECT_TRUE(engine->log().contains("Sparkle"));
    // The engine is still alive here, so lines must reach the file as they are logged, not at
    // shutdown.
    EXPECT_EQ(store_test::readBytes(dir.path() / "atelier.log"),
              "Unknown field 'colour' in Menu/Play\nUnknown class 'Sparkle' in Menu\n"
              "Level 2 started\n");
}

}  // namespace

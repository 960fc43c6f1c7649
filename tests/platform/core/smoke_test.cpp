/*
 * Checks that a bare engine gets through one frame and counts it.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
TEST(Smoke, EngineRunsAFrame) {
    engine::Engine e;
    e.frame(1.0 / 60);
    EXPECT_EQ(e.clock().frameCount(), 1);
}

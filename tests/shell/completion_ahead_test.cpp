#include <gtest/gtest.h>

#include <algorithm>

#include "flow_fixture.h"
#include "levels/level_base.h"
#include "platform/render/art_ahead.h"

namespace {

struct CompletionAheadTest : ::testing::Test, test::FlowFixture {};

bool wanted(const engine::GameObject* object) {
    const std::vector<engine::GameObject*> all = engine::ArtAhead::instance().wanted();
    return std::find(all.begin(), all.end(), object) != all.end();
}

// The completion screen is the next to show once a level's last phase is
// on: the level frame asks for its art then, in every level.
TEST_F(CompletionAheadTest, TheLastPhaseOfEveryLevelAsksForTheCompletionScreensArt) {
    open("GamePlay");
    const int levels = static_cast<int>(game::LevelManager::instance()->Level.size());
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        game::keys::OrderIndex.write(level);
        open("GamePlay");
        frames(1);
        game::LevelManager* frame = game::LevelManager::instance();
        ASSERT_TRUE(frame && frame->openLevel());
        auto* script = frame->openLevel()->getComponentInChildren<game::LevelBase>(true);
        ASSERT_TRUE(script && script->phases.size() > 1);
        const engine::GameObject* panel = frame->CompletionPanel.get();
        frames(2);
        EXPECT_FALSE(wanted(panel)) << "asked for in the first phase";
        script->PhaseChange(static_cast<int>(script->phases.size()) - 1);
        frames(1);
        EXPECT_TRUE(wanted(panel));
    }
}

}  // namespace

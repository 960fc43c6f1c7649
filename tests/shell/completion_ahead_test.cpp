/*
 * Walks through every level of the level scene phase by phase and checks which art the
 * ahead-of-time loader is asked for at each step. The stored order picks the level, the level
 * frame hands over the open level's script, and the script's phase list supplies the objects to
 * look for. The frames run after each phase change come before the checks, because the wanted list
 * is read as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow_fixture.h"
#include "levels/level_base.h"
#include "platform/render/art_ahead.h"

namespace {

struct CompletionAheadTest : ::testing::Test, test::FlowFixture {};

// Matches by address in a list fetched anew on each call, so an answer holds only until the next
// frame or phase change.
bool wanted(const engine::GameObject* object) {
    const std::vector<engine::GameObject*> all = engine::ArtAhead::instance().wanted();
    return std::find(all.begin(), all.end(), object) != all.end();
}

// Each phase of every level, as it comes on, asks for the art of the one
// after it, and the last phase for the completion screen's; nothing further
// ahead is asked for.
TEST_F(CompletionAheadTest, EachPhaseAsksForTheNextOnesArtAndTheLastForTheCompletionScreens) {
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
        // With a single phase there would be no next one to ask for, and the first branch below
        // would go untested.
        ASSERT_TRUE(script && script->phases.size() > 1);
        const engine::GameObject* panel = frame->CompletionPanel.get();
        const int last = static_cast<int>(script->phases.size()) - 1;
        for (int phase = 0; phase <= last; ++phase) {
            SCOPED_TRACE("phase " + std::to_string(phase));
            // Phase 0 is already on when the level opens; only the later ones are switched to by
            // hand.
            if (phase > 0) script->PhaseChange(phase);
            frames(2);
            if (phase < last) {
                EXPECT_TRUE(wanted(script->phases[static_cast<size_t>(phase) + 1].get()));
                EXPECT_FALSE(wanted(panel)) << "asked for before the last phase";
            } else {
                EXPECT_TRUE(wanted(panel));
            }
            // With four phases and phase 0 on, this checks phases 2 and 3; from phase 2 on there
            // is nothing left to check.
            for (int later = phase + 2; later <= last; ++later)
                EXPECT_FALSE(wanted(script->phases[static_cast<size_t>(later)].get()));
        }
    }
}

}  // namespace

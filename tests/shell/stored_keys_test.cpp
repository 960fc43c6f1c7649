/*
 * Pins down the names under which values are saved and what a key returns before anything is
 * written. The tests go through the typed key objects and look into the store directly once, to
 * confirm that both reach the same entry. Presence and value are kept apart, since a stored zero
 * and an absent key read alike.
 */
#include "shell/stored_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace {

namespace keys = game::keys;

// Each test gets its own engine; the key calls do not name one, so it has to be alive while keys
// are used.
struct StoredKeys : ::testing::Test {
    static engine::EngineOptions quiet() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }
    engine::Engine engine{quiet()};
};

// The stored names are what earlier installs saved under: they never change.
TEST_F(StoredKeys, NamesAreTheSavedOnes) {
    // Item keys are built from their number: 12 gives Unlock_Item12, and 0 is accepted as well.
    const std::pair<std::string, std::string> names[] = {
        {keys::Coins.name, "Coins"},
        {keys::Hearts.name, "Hearts"},
        {keys::Follower.name, "Follower"},
        {keys::CoinCounter.name, "CoinCounter"},
        {keys::StatusBar.name, "StatusBar"},
        {keys::ItemUnlockBar.name, "itemUnloockbar"},
        {keys::WorkingCounter.name, "WorkingCounter"},
        {keys::OrderIndex.name, "Order_index"},
        {keys::ChatIndex.name, "Chat_index"},
        {keys::Scene.name, "Scene"},
        {keys::ImageName.name, "ImageName"},
        {keys::Sound.name, "Sound"},
        {keys::Music.name, "Music"},
        {keys::UnlockItem(1).name, "Unlock_Item1"},
        {keys::UnlockItem(12).name, "Unlock_Item12"},
        {keys::UnlockItem(0).name, "Unlock_Item0"},
    };
    for (const auto& [name, saved] : names) EXPECT_EQ(name, saved);
}

TEST_F(StoredKeys, AbsentKeysReadAsZeroUntilWritten) {
    EXPECT_FALSE(keys::OrderIndex.exists());
    EXPECT_EQ(keys::OrderIndex.read(), 0);
    EXPECT_EQ(keys::StatusBar.read(), 0.0f);
    EXPECT_EQ(keys::Scene.read(), "");
    EXPECT_EQ(keys::UnlockItem(3).read(), 0);

    // Writes the very value an absent key reads as, so only the existence check can tell the
    // difference.
    keys::OrderIndex.write(0);
    EXPECT_TRUE(keys::OrderIndex.exists()) << "a stored 0 is not an absent key";
    keys::StatusBar.write(0.2f);
    keys::Scene.write("GamePlay");
    keys::UnlockItem(3).write(1);
    EXPECT_EQ(keys::StatusBar.read(), 0.2f);
    EXPECT_EQ(keys::Scene.read(), "GamePlay");
    EXPECT_EQ(keys::UnlockItem(3).read(), 1);
    // Item 33 must not pick up the value of item 3 because its name begins the same way.
    EXPECT_EQ(keys::UnlockItem(33).read(), 0);
    // Reads by the plain saved name, past the key object.
    EXPECT_EQ(engine.store().getInt("Unlock_Item3"), 1);
}

}  // namespace

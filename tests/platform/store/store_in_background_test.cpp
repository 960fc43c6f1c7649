/*
 * Checks that opening the store on a worker changes nothing a game can see: saved values, reports
 * of damage and the file left behind are the same as with an ordinary start. Most tests pair a
 * window-style engine with a plain one, which prepares the file or reads it back afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store/player_prefs.h"
#include "platform/store/store.h"
#include "store_test_support.h"

namespace {

using store_test::DataDir;
using store_test::startEngine;
using store_test::storeLines;

// The window's engine opens its store on a worker while the window opens.
std::unique_ptr<engine::Engine> startWindowEngine(const std::filesystem::path& dir) {
    engine::EngineOptions options;
    options.dataDir = dir;
    options.echoLog = false;
    options.openStoreInBackground = true;
    return std::make_unique<engine::Engine>(options);
}

TEST(StoreInTheBackground, TheFirstReadSeesTheSavedValuesAndWritesStillReachTheFile) {
    DataDir dir;
    {
        auto engine = startEngine(dir.path());
        engine->store().setInt("coins", 7);
        engine->frame(1.0 / 60);
    }
    {
        auto engine = startWindowEngine(dir.path());
        // This read follows the start at once, so it has to wait for the worker; answering early
        // would give a default instead of 7.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 7);
        engine::PlayerPrefs::SetInt("coins", 8);
        engine->frame(1.0 / 60);
    }
    EXPECT_EQ(startEngine(dir.path())->store().getInt("coins"), 8);
}

TEST(StoreInTheBackground, AnEngineClosedBeforeItsStoreWasUsedWaitsForItAndLeavesASoundFile) {
    // The engine is a temporary, destroyed at the semicolon while its store may still be opening.
    DataDir dir;
    { startWindowEngine(dir.path()); }
    auto engine = startEngine(dir.path());
    EXPECT_EQ(engine->store().dump(), nlohmann::json::object());
    EXPECT_TRUE(storeLines(engine->log()).empty());
}

TEST(StoreInTheBackground, ADamagedFileIsStillReportedOnceAndMovedAside) {
    DataDir dir;
    store_test::writeBytes(dir.prefs(), "not a database at all, only text");
    auto engine = startWindowEngine(dir.path());
    // The damage is met on the worker, yet it must be in the log once the store has been used.
    EXPECT_TRUE(engine->store().persistent());
    EXPECT_EQ(storeLines(engine->log()).size(), 1u);
    EXPECT_EQ(dir.filesStartingWith("prefs.sqlite3.corrupt-").size(), 1u);
}

}  // namespace

/*
 * Checks that the engine's key-value store keeps typed values, type changes and deletions, both at
 * once and after a restart. A restart is played by letting one engine go out of scope and starting
 * another on the same DataDir, so the first must be gone before the second starts. Tests that need
 * no file use a plain Engine, whose store lives in memory. The write and expectReadsBack helpers
 * both branch on the type held in a TypedCase, so the table and the two helpers must agree on the
 * list of types.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/reflection.h"
#include "platform/store/player_prefs.h"
#include "store_test_support.h"

namespace {

using store_test::DataDir;
using store_test::startEngine;
using store_test::storeLines;

// One saved value, checked right after writing and again after a restart.
struct TypedCase {
    const char* name;
    std::string key;
    engine::PrefValue value;
};

// The variant's alternative picks the setter. The last branch takes whatever is neither int nor
// float for a string, so a further type in PrefValue needs a branch here, or std::get throws.
void write(engine::Store& store, const TypedCase& c) {
    if (const auto* i = std::get_if<int32_t>(&c.value))
        store.setInt(c.key, *i);
    else if (const auto* f = std::get_if<float>(&c.value))
        store.setFloat(c.key, *f);
    else
        store.setString(c.key, std::get<std::string>(c.value));
}

// Reads the key with its own type, and with both other types (which must
// give their absent values).
void expectReadsBack(engine::Store& store, const TypedCase& c) {
    // Names the table row in a failure message, since the same checks run for each case in a loop.
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(store.hasKey(c.key));
    if (const auto* i = std::get_if<int32_t>(&c.value)) {
        // The fallbacks 77, -1.5 and "absent" appear nowhere in the table, so a getter that
        // returns its fallback can't pass for one that found the value.
        EXPECT_EQ(store.getInt(c.key, 77), *i);
        EXPECT_EQ(store.getFloat(c.key, -1.5f), -1.5f);
        EXPECT_EQ(store.getString(c.key, "absent"), "absent");
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        const float read = store.getFloat(c.key, -1.5f);
        // NaN is unequal to itself, so the plain comparison below would fail even for a value read
        // back correctly.
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(read));
        else
            EXPECT_EQ(read, *f);  // bit-exact: a saved float must not drift
        EXPECT_EQ(store.getInt(c.key, 77), 77);
        EXPECT_EQ(store.getString(c.key, "absent"), "absent");
    } else {
        EXPECT_EQ(store.getString(c.key, "absent"), std::get<std::string>(c.value));
        EXPECT_EQ(store.getInt(c.key, 77), 77);
        EXPECT_EQ(store.getFloat(c.key, -1.5f), -1.5f);
    }
}

const std::vector<TypedCase>& typedCases() {
    // Keys must stay distinct, because the test writes the whole table before it reads any of it,
    // and a repeated key would overwrite an earlier row. The text with a NUL byte passes its
    // length, 3, because the constructor without a length would stop at the NUL and keep only "a".
    static const std::vector<TypedCase> cases = {
        {"int", "coins", int32_t{120}},
        {"negative int", "offset", int32_t{-45}},
        {"int minimum", "lowest", std::numeric_limits<int32_t>::min()},
        {"int maximum", "highest", std::numeric_limits<int32_t>::max()},
        {"float", "volume", 0.1f},
        {"tiny float", "epsilon", std::numeric_limits<float>::denorm_min()},
        {"infinite float", "far", std::numeric_limits<float>::infinity()},
        {"NaN float", "unset", std::numeric_limits<float>::quiet_NaN()},
        {"text", "name", std::string("Mia")},
        {"empty text", "note", std::string()},
        {"unicode text", "greeting",
         std::string("Bonjour, \xc3\xa9l\xc3\xa9gante \xf0\x9f\x92\x84")},
        {"text with a NUL byte", "raw", std::string("a\0b", 3)},
        {"quote in key and value", "it's; DROP TABLE prefs; --", std::string("'); --")},
        {"empty key", "", int32_t{3}},
    };
    return cases;
}

TEST(StoreValues, EachTypeReadsBackNowAndAfterARestart) {
    DataDir dir;
    {
        auto engine = startEngine(dir.path());
        for (const auto& c : typedCases()) write(engine->store(), c);
        // Reads before any frame has run, so a value must be visible as soon as its setter
        // returns.
        for (const auto& c : typedCases()) expectReadsBack(engine->store(), c);
        engine->frame(1.0 / 60);
    }
    auto engine = startEngine(dir.path());
    // Without this, a second engine that failed to open its file would show up only as a run of
    // missing values.
    EXPECT_TRUE(engine->store().persistent());
    for (const auto& c : typedCases()) expectReadsBack(engine->store(), c);
    EXPECT_TRUE(storeLines(engine->log()).empty());
}

TEST(StoreValues, MissingKeysReadAsTheAbsentValue) {
    engine::Engine engine;
    auto& store = engine.store();
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getInt("coins", 5), 5);
    EXPECT_EQ(store.getFloat("volume", 0.8f), 0.8f);
    EXPECT_EQ(store.getString("name", "Guest"), "Guest");
    // The whole log is empty, not just its store lines: asking for a missing key is normal and
    // reports nothing.
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST(StoreValues, RewritingAKeyWithAnotherTypeReplacesItThroughARestart) {
    DataDir dir;
    {
        auto engine = startEngine(dir.path());
        engine->store().setInt("level", 3);
        // Gives the int a frame of its own, so the string replaces a value from an earlier frame,
        // not one set a moment before.
        engine->frame(1.0 / 60);
        engine->store().setString("level", "three");
        engine->frame(1.0 / 60);
    }
    auto engine = startEngine(dir.path());
    EXPECT_EQ(engine->store().getString("level"), "three");
    // The fallback -1 shows that the int 3 did not survive beside the string under the same key.
    EXPECT_EQ(engine->store().getInt("level", -1), -1);
}

TEST(StoreValues, DeletesLastThroughARestart) {
    DataDir dir;
    {
        auto engine = startEngine(dir.path());
        auto& store = engine->store();
        store.setInt("coins", 10);
        store.setInt("stars", 2);
        store.setString("name", "Mia");
        engine->frame(1.0 / 60);
        store.deleteKey("coins");
        // The deletion shows before the next frame; the engine started below checks that it also
        // lasts.
        EXPECT_FALSE(store.hasKey("coins"));
        engine->frame(1.0 / 60);
    }
    {
        auto engine = startEngine(dir.path());
        auto& store = engine->store();
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_EQ(store.getInt("stars"), 2);
        // Values written after DeleteAll in the same frame survive it.
        store.deleteAll();
        store.setInt("tutorialDone", 1);
        EXPECT_FALSE(store.hasKey("stars"));
        engine->frame(1.0 / 60);
    }
    auto engine = startEngine(dir.path());
    // Comparing the whole dump also catches leftovers that have no check of their own, such as
    // "name", which only deleteAll removed.
    EXPECT_EQ(engine->store().dump(),
              nlohmann::json::parse(R"({"tutorialDone": {"type": "int", "value": 1}})"));
}

TEST(StoreValues, DumpListsEveryKeyWithItsType) {
    engine::Engine engine;
    auto& store = engine.store();
    store.setInt("coins", 120);
    store.setFloat("volume", 0.1f);
    store.setFloat("round", 1.0f);
    // JSON has no number for NaN, so the dump is expected to give it as the string "NaN" with the
    // type still "float".
    store.setFloat("unset", std::numeric_limits<float>::quiet_NaN());
    store.setString("name", "Mia");
    const auto expected = nlohmann::json::parse(R"({
        "coins": {"type": "int", "value": 120},
        "volume": {"type": "float", "value": 0.1},
        "round": {"type": "float", "value": 1.0},
        "unset": {"type": "float", "value": "NaN"},
        "name": {"type": "string", "value": "Mia"}
    })");
    EXPECT_EQ(store.dump(), expected);
    // Widening 0.1f to double gives about 0.1000000015, so the dump has to pick the short decimal
    // form for this text, and the comparison above, to match.
    EXPECT_EQ(store.dump()["volume"]["value"].dump(), "0.1");
    // An empty store dumps as an empty object, not as null, so readers can go through it without a
    // special case.
    EXPECT_EQ(engine::Engine().store().dump(), nlohmann::json::object());
}

TEST(StoreValues, PlayerPrefsUseTheRunningEnginesStore) {
    DataDir dir;
    {
        auto engine = startEngine(dir.path());
        // These calls name no engine and act on the one now running, so the engine above has to
        // stay alive while they are used.
        engine::PlayerPrefs::SetInt("coins", 7);
        engine::PlayerPrefs::SetFloat("music", 0.5f);
        engine::PlayerPrefs::SetString("album", "Spring");
        engine::PlayerPrefs::SetInt("temporary", 1);
        engine::PlayerPrefs::DeleteKey("temporary");
        // Written through PlayerPrefs and read through the store itself, which shows that both
        // work on the same values.
        EXPECT_EQ(engine->store().getInt("coins"), 7);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("temporary"));
        engine->frame(1.0 / 60);
    }
    auto engine = startEngine(dir.path());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("music"), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("album"), "Spring");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 4), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetString("missing", "none"), "none");
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
}

TEST(StoreValues, AStoreWithoutAFileKeepsValuesInMemory) {
    engine::Engine engine;
    auto& store = engine.store();
    EXPECT_FALSE(store.persistent());
    store.setInt("coins", 3);
    // A frame must neither drop the values nor log a complaint when there is no file to save to.
    engine.frame(1.0 / 60);
    EXPECT_EQ(store.getInt("coins"), 3);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST(StoreValues, RowsItCannotReadAreSkippedOnceAndKept) {
    DataDir dir;
    { startEngine(dir.path()); }
    // The engine started and stopped above has created the prefs table this insert needs. Of the
    // four rows only "good" is readable: "word" holds text under the type int, "huge" is 2^40 and
    // doesn't fit in 32 bits, and "colour" has a type the store doesn't know.
    store_test::execSql(dir.prefs(),
                        "INSERT INTO prefs VALUES ('good', 'int', 5), ('word', 'int', 'abc'), "
                        "('huge', 'int', 1099511627776), ('colour', 'rgb', 'red')");
    {
        auto engine = startEngine(dir.path());
        EXPECT_EQ(engine->store().getInt("good"), 5);
        EXPECT_FALSE(engine->store().hasKey("word"));
        const auto lines = storeLines(engine->log());
        // Three bad rows give one line with a count, not a line each.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("ignored 3 unreadable entries"), std::string::npos) << lines[0];
        // Rewrites a readable key in place, so the count below stays at four: this row and the
        // three that were skipped.
        engine->store().setInt("good", 6);
        engine->frame(1.0 / 60);
    }
    // Saving other keys leaves the unreadable rows for a later version to read.
    EXPECT_EQ(store_test::countRows(dir.prefs(), "prefs"), 4);
}

}  // namespace

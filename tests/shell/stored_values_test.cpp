// A store damaged or edited on the player's device: every value the game
// cannot use is replaced by a sane one, with one log line, and the game plays
// on from the main menu through a finished level.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "flow_fixture.h"
#include "platform/store/store.h"

namespace {

namespace keys = game::keys;
using engine::PrefValue;

constexpr int kIntMax = std::numeric_limits<int>::max();
// NaN compares unequal to everything, itself included, so a plain range test written as two
// rejections would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One damaged entry of the store: the key, the value planted under it and the reason it is odd.
struct Garbage {
    const char* key;
    // The type held by the variant is part of the damage: an int under a float key is as unusable
    // as a value out of range.
    PrefValue stored;
    // Forms the test's name together with the key, so two rows for one key need different reasons.
    const char* why;
    bool usable = false;  // in range: kept, and counted from
};

// Values at or near the top of int are marked usable: they are in range and must be kept, and the
// danger lies in adding to them afterwards.
const Garbage kGarbage[] = {
    {"WorkingCounter", 7, "past the bonus level"},
    {"WorkingCounter", -3, "negative"},
    {"WorkingCounter", std::string("three"), "wrong type"},
    {"StatusBar", kNaN, "not a number"},
    {"StatusBar", -1.0f, "negative"},
    {"StatusBar", 1e30f, "huge"},
    {"StatusBar", 3, "wrong type"},
    {"itemUnloockbar", kNaN, "not a number"},
    {"itemUnloockbar", kInfinity, "infinite"},
    {"itemUnloockbar", -5.0f, "negative"},
    {"Hearts", -10, "negative"},
    {"Hearts", kIntMax, "at the top of int", true},
    {"Follower", std::string("lots"), "wrong type"},
    {"Follower", kIntMax - 5, "just under the top", true},
    {"Coins", kIntMax, "at the top of int", true},
    {"Coins", 2.5f, "wrong type"},
    {"CoinCounter", kIntMax, "at the top of int", true},
    {"Order_index", 99, "no such level"},
    {"Order_index", -1, "negative"},
    {"Chat_index", -4, "negative"},
    {"Scene", 5, "wrong type"},
    {"Sound", kNaN, "not a number"},
    {"Music", 7.0f, "too loud"},
    {"Unlock_Item1", 9, "not a flag"},
};

// Carries the table's rows as parameters and holds the checks that a key ends up with its own type
// and within its own limits.
struct StoredValuesTest : ::testing::TestWithParam<Garbage>, test::FlowFixture {
    // What the game makes of every key once it has played.
    void expectSane(const game::IntKey& key) {
        const PrefValue* v = engine.store().value(key.name);
        // An absent key is fine: it reads as its default.
        if (!v) return;
        // The type is checked first, and a mismatch leaves the function, because fetching the
        // wrong type from the variant would throw.
        ASSERT_TRUE(std::holds_alternative<int32_t>(*v)) << key.name;
        EXPECT_GE(std::get<int32_t>(*v), key.lowest) << key.name;
        EXPECT_LE(std::get<int32_t>(*v), key.highest) << key.name;
    }
    void expectSane(const game::FloatKey& key) {
        const PrefValue* v = engine.store().value(key.name);
        if (!v) return;
        ASSERT_TRUE(std::holds_alternative<float>(*v)) << key.name;
        const float f = std::get<float>(*v);
        // NaN would fail the range checks too; this one names the cause.
        EXPECT_FALSE(std::isnan(f)) << key.name;
        EXPECT_GE(f, key.lowest) << key.name;
        EXPECT_LE(f, key.highest) << key.name;
    }
    void expectSane(const game::TextKey& key) {
        const PrefValue* v = engine.store().value(key.name);
        if (!v) return;
        EXPECT_TRUE(std::holds_alternative<std::string>(*v)) << key.name;
    }
    // Counts the log lines that report a replaced value for this one key. The quotes around the
    // name keep Sound from matching a longer key.
    int replacedLines(const std::string& key) {
        int n = 0;
        for (const auto& line : engine.log().lines())
            if (line.find("Store: \"" + key + "\" held") != std::string::npos) ++n;
        return n;
    }
};

TEST_P(StoredValuesTest, TheGameStartsFinishesALevelAndStoresSaneValues) {
    const Garbage& g = GetParam();
    addCoinManager();
    addSoundManager();
    // A player two levels into the cycle, so continuing opens the chat.
    keys::OrderIndex.write(0);
    keys::WorkingCounter.write(2);
    keys::Scene.write("MainMenu");
    // Just one of the three branches fits the value's type. It comes after the normal values
    // above, so the damage overwrites them for the key under test.
    if (const auto* i = std::get_if<int32_t>(&g.stored)) engine.store().setInt(g.key, *i);
    if (const auto* f = std::get_if<float>(&g.stored)) engine.store().setFloat(g.key, *f);
    if (const auto* t = std::get_if<std::string>(&g.stored)) engine.store().setString(g.key, *t);

    open("Loading");
    // Longer than the five and a half seconds the loading scene takes. The stored target and the
    // fallback for an unusable one both lead to the main menu.
    seconds(6);
    ASSERT_EQ(sceneName(), "MainMenu");
    seconds(1);
    open("GamePlay");
    frames(1);
    game::LevelManager* frame = game::LevelManager::instance();
    ASSERT_TRUE(frame && frame->openLevel()) << "the level scene opened no level";
    frame->FinishLevel();
    // Gives the completion screen time to pay out and count up before its button is tapped.
    seconds(3);
    tap("Canvas/CompletionPanel/Panel/NoThanks");
    frames(2);
    // Which scene follows depends on the counter, and some rows damage it, so each of the three
    // destinations counts as going on.
    EXPECT_TRUE(sceneName() == "Loading" || sceneName() == "ChatScene" ||
                sceneName() == "BonusLevel")
        << "continuing went nowhere: " << sceneName();

    // One line, although the key may be read many times in a run: a bad value has to be reported
    // once and not at each read.
    EXPECT_EQ(replacedLines(g.key), g.usable ? 0 : 1);
    // Every key is checked, not just the damaged one, because a bad value could spread into
    // another through the rewards.
    for (const auto* key : {&keys::Coins, &keys::Hearts, &keys::Follower, &keys::CoinCounter})
        expectSane(*key);
    for (const auto& key :
         {keys::WorkingCounter, keys::OrderIndex, keys::ChatIndex, keys::UnlockItem(1)})
        expectSane(key);
    for (const auto& key : {keys::StatusBar, keys::ItemUnlockBar, keys::Sound, keys::Music})
        expectSane(key);
    for (const auto& key : {keys::Scene, keys::ImageName}) expectSane(key);
}

INSTANTIATE_TEST_SUITE_P(Garbage, StoredValuesTest, ::testing::ValuesIn(kGarbage),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores: Hearts
                             // with "at the top of int" becomes Hearts_at_the_top_of_int.
                             std::string name = std::string(info.param.key) + "_" + info.param.why;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// What the game routes and counts from after replacing a value.
TEST_F(StoredValuesTest, AWorkingCounterPastTheBonusLevelStillRoutesAndNaNBarsCountAgain) {
    // Runs without a parameter although the fixture can take one, so GetParam must not be called
    // here.
    addCoinManager();
    keys::WorkingCounter.write(7);
    keys::StatusBar.write(kNaN);
    keys::ItemUnlockBar.write(kNaN);
    finishLevel();
    seconds(3);
    // NaN counts as 0, and one finished level adds 0.2 to each bar. Had the NaN been kept, every
    // later sum would be NaN as well.
    EXPECT_FLOAT_EQ(keys::StatusBar.read(), 0.2f);
    EXPECT_FLOAT_EQ(keys::ItemUnlockBar.read(), 0.2f);
    tap("Canvas/CompletionPanel/Panel/NoThanks");
    frames(1);
    EXPECT_EQ(sceneName(), "BonusLevel") << "7 reads as 3, the last step before the bonus level";
    // Going to the bonus level starts the cycle again from 0.
    EXPECT_EQ(keys::WorkingCounter.read(), 0);
}

TEST_F(StoredValuesTest, CountersStopAtTheTopOfInt) {
    addCoinManager();
    keys::Hearts.write(kIntMax);
    // The gaps of 10 and 20 are no larger than what one level pays, so both totals have to end
    // exactly at the limit.
    keys::Follower.write(kIntMax - 10);
    keys::Coins.write(kIntMax - 20);
    finishLevel();
    seconds(3);
    EXPECT_EQ(keys::Hearts.read(), kIntMax);
    EXPECT_EQ(keys::Follower.read(), kIntMax);
    EXPECT_EQ(keys::Coins.read(), kIntMax);
    EXPECT_EQ(keys::CoinCounter.read(), 0);
    // The panel must show the capped totals too, not a sum worked out separately that has wrapped
    // to a negative number.
    EXPECT_EQ(text("Canvas/CompletionPanel/Panel/Totals/Hearts/Text"), std::to_string(kIntMax));
    EXPECT_EQ(text("Canvas/CompletionPanel/Panel/Totals/Coins/Text"), std::to_string(kIntMax));
}

// The second operand has 64 bits, so the sum has to be limited without overflowing on the way,
// even at the ends of that wider type.
TEST(SaturatingAdd, StopsAtBothEndsOfInt) {
    constexpr int kIntMin = std::numeric_limits<int>::min();
    struct Case {
        int a;
        std::int64_t b;
        int sum;
    };
    // The fifth case passes outside int and still fits: -5 plus 2147483648 is 2147483643, four
    // below the top. The lowest int is widened before its sign is changed, since its positive
    // counterpart does not fit in an int.
    for (const Case& c : {Case{1, 2, 3}, Case{kIntMax, 1, kIntMax}, Case{kIntMax - 1, 50, kIntMax},
                          Case{kIntMin, -1, kIntMin}, Case{-5, -std::int64_t{kIntMin}, kIntMax - 4},
                          Case{0, std::numeric_limits<std::int64_t>::max(), kIntMax},
                          Case{0, std::numeric_limits<std::int64_t>::min(), kIntMin}})
        EXPECT_EQ(game::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace

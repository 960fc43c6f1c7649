/*
 * Checks how a profile decides what an ad unit does: whether a load fills, finds nothing or fails,
 * how long it takes, and whether showing fails. A profile comes from a built-in name or from JSON
 * text, and is then asked about one unit id at a time. Parsing reports trouble through an error
 * string beside an empty result, so each test looks at both.
 */
#include "platform/services/ads_profile.h"

#include <gtest/gtest.h>

namespace {

using engine::AdsProfile;
using Load = engine::AdUnitBehaviour::Load;

TEST(AdsProfile, NamedProfilesAnswerUnitByUnit) {
    EXPECT_EQ(AdsProfile::named("fill")->behaviourFor("x").load, Load::Fill);
    EXPECT_EQ(AdsProfile::named("nofill")->behaviourFor("x").load, Load::NoFill);
    EXPECT_EQ(AdsProfile::named("error")->behaviourFor("x").load, Load::Error);
    EXPECT_GE(AdsProfile::named("slow")->behaviourFor("x").loadSeconds, 20.0);
    EXPECT_TRUE(AdsProfile::named("showfail")->behaviourFor("x").showFails);
    // The answer here depends on the id: the medium tier finds no ad while the low one fills.
    auto tiers = AdsProfile::named("tiers");
    EXPECT_EQ(tiers->behaviourFor("live/banner-1-medium").load, Load::NoFill);
    EXPECT_EQ(tiers->behaviourFor("live/banner-1-low").load, Load::Fill);
    // An unknown name gives an empty result, not some default profile.
    EXPECT_FALSE(AdsProfile::named("sometimes"));
}

TEST(AdsProfile, AFileMixesRulesWhereTheFirstMatchWins) {
    std::string error;
    auto p = AdsProfile::fromJson(R"({"initSeconds": 0, "default": {"loadSeconds": 2},
        "adapters": [{"name": "AtelierAdsCore"}, {"name": "Other", "ready": false}],
        "units": [{"match": "reward", "show": "fail", "adSeconds": 3},
                  {"match": "rewarded", "load": "error"}]})",
                                  error);
    ASSERT_TRUE(p) << error;
    // The id contains both "reward" and "rewarded". The earlier rule is taken alone, so the later
    // rule's load error is not mixed in and the load still fills.
    const auto& rewarded = p->behaviourFor("unit/rewarded");
    EXPECT_TRUE(rewarded.showFails);
    EXPECT_EQ(rewarded.load, Load::Fill);
    EXPECT_EQ(rewarded.loadSeconds, 2.0) << "unset values come from the default";
    EXPECT_EQ(*rewarded.adSeconds, 3.0);
    EXPECT_EQ(p->adapters().size(), 2u);
    EXPECT_EQ(p->adapters()[1].state, engine::AdapterStatus::State::NotReady);
}

TEST(AdsProfile, BadFilesGiveOneClearMessage) {
    // Each message is only a fragment to be found in the error, so the wording around it may
    // change.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"default": {"load": "maybe"}})", "default.load must be"},
        {R"({"units": [{"load": "fill"}]})", "units[0] needs a \"match\" text"},
        {R"({"units": [{"match": "x", "loadSeconds": -1}]})", "units[0].loadSeconds must be"},
        {R"({"speed": 3})", "unknown setting \"speed\""},
        {R"({"adapters": [{"ready": true}]})", "every adapter needs a \"name\" text"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(AdsProfile::fromJson(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave: " << error;
    }
    std::string error;
    EXPECT_FALSE(AdsProfile::resolve("/no/such/profile.json", error));
    EXPECT_NE(error.find("neither a profile"), std::string::npos) << error;
}

}  // namespace

// A level finished in normal play, started from the main menu as a player
// reaches it: the game's survivors are there, the level's Finish asks for the
// paced interstitial and the completion screen waits until the player is back.
#include <fstream>
#include <nlohmann/json.hpp>

#include "app_process.h"

using apptest::AppTest;
using apptest::RunResult;

namespace {

constexpr const char* kScript = "level_finish_interstitial.jsonl";
constexpr double kSlack = 0.1;  // a few frames of 1/60 s

struct TimedEvent {
    std::string name;
    double after;  // real seconds after the Finish
};

struct LevelRun : AppTest {
    RunResult play(const std::vector<std::string>& extra) {
        auto args = std::vector<std::string>{
            "--headless",
            "--data-dir",
            data().string(),
            "--shots",
            (dir / "shots").string(),
            "--script",
            (std::filesystem::path(ATELIER_TEST_DIR) / "scripts" / kScript).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        for (auto& arg :
             apptest::scriptArgs(std::filesystem::path(ATELIER_TEST_DIR) / "scripts" / kScript))
            args.push_back(arg);
        return apptest::runGame(args);
    }
    nlohmann::json dump(const std::string& name) const {
        auto j = nlohmann::json::parse(read(dir / "shots" / name), nullptr, false);
        EXPECT_TRUE(j.is_object()) << name;
        return j;
    }
    // The interstitial's analytics events from `since` (real seconds) on.
    std::vector<TimedEvent> interstitialEvents(double since) const {
        std::vector<TimedEvent> events;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::json::parse(line, nullptr, false);
            const std::string name = e.value("event", "");
            const double time = e.value("time", 0.0);
            if (name.find("_iAd_") != std::string::npos && time >= since - 1e-6)
                events.push_back({name, time - since});
        }
        return events;
    }
};

const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

bool active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = object(dump, path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

struct PauseCase {
    std::string profile;
    std::vector<TimedEvent> events;  // the interstitial's, in order, after the Finish
    bool paused;                     // the overlay froze the game a second after the Finish
    double completionAfter;  // real seconds from the Finish to the completion screen (0: with it)
};

struct FinishPause : LevelRun, ::testing::WithParamInterface<PauseCase> {};

TEST_P(FinishPause, TheInterstitialComesBetweenTheFinishAndTheCompletionScreen) {
    const PauseCase& c = GetParam();
    RunResult run = play({"--ads", c.profile});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto finished = dump("finished.json");
    const auto pause = dump("pause.json");
    const auto completion = dump("completion.json");
    const double finishedAt = finished["realTime"];

    const auto events = interstitialEvents(finishedAt);
    ASSERT_EQ(events.size(), c.events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(c.events[i].name);
        EXPECT_EQ(events[i].name, c.events[i].name);
        EXPECT_NEAR(events[i].after, c.events[i].after, kSlack);
    }

    EXPECT_EQ(active(pause, "AdsManager/InterAd_Calling/Loading"), c.paused);
    if (c.paused)
        EXPECT_EQ(pause["time"], finished["time"]) << "game time stands still behind the overlay";
    else
        EXPECT_GT(pause["time"].get<double>(), finished["time"].get<double>());
    EXPECT_EQ(active(pause, "Canvas/CompletionPanel"), !c.paused);
    EXPECT_TRUE(active(completion, "Canvas/CompletionPanel"));
    if (c.completionAfter == 0)
        EXPECT_TRUE(active(finished, "Canvas/CompletionPanel")) << "opened with the Finish";
    else
        EXPECT_NEAR(completion["realTime"].get<double>() - finishedAt, c.completionAfter, kSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, FinishPause,
    ::testing::Values(PauseCase{"fill",
                                {{"Admob_iAd_WillDisplay_H_Ecpm", 2.0},
                                 {"Admob_iAd_Displayed_H_Ecpm", 2.0},
                                 {"Admob_iAd_Closed_H_Ecpm", 7.0},
                                 {"Admob_iAd_LoadRequest_H_Ecpm", 10.0}},
                                true,
                                7.0},
                      // No ad ready: the completion screen at once, game time running.
                      PauseCase{"nofill", {}, false, 0.0},
                      // The ad fails to open: the pause still ends and the screen follows it.
                      PauseCase{"showfail", {{"Admob_iAd_WillDisplay_H_Ecpm", 2.0}}, true, 2.1}),
    [](const auto& info) { return info.param.profile; });

// Started in the main menu, the game holds what the start-up scene left a
// player: the ads, sound and coin managers, banners and a consent answer.
TEST_F(LevelRun, StartingInTheMainMenuKeepsTheStartUpScenesSurvivors) {
    RunResult run = play({"--ads", "fill", "--consent", "required"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto menu = dump("menu.json");
    for (const char* survivor : {"AdsManager", "SoundManager", "CoinManager"})
        EXPECT_TRUE(active(menu, survivor)) << survivor;
    EXPECT_EQ(object(menu, "Consent"), nullptr) << "the start-up scene itself is gone";
    bool banner = false;
    for (auto& o : menu["objects"])
        banner |= o["path"].get<std::string>().starts_with("AdsSdk/Banner") &&
                  o["activeInHierarchy"].get<bool>();
    EXPECT_TRUE(banner) << "a banner strip is on screen in the menu";

    const auto level = dump("level.json");
    const auto* music = object(level, "SoundManager/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ((*music)["components"][0]["clip"], "music_level");

    const std::string log = read(data() / "atelier.log");
    EXPECT_NE(log.find("CoinManager: 50 coins fly to Canvas/Shell/CoinCounter"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("no CoinManager"), std::string::npos);
    const auto consent = nlohmann::json::parse(read(data() / "consent.json"), nullptr, false);
    EXPECT_EQ(consent.value("accepted", false), true) << read(data() / "consent.json");
}

}  // namespace

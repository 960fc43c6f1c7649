// The whole game around the levels played through the pointer by the flow
// scripts (each level finished by the level frame, whichever it is), and the
// stored progress surviving a kill in the middle of it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "app_process.h"
#include "platform/data/reflection.h"

extern char** environ;

using apptest::AppTest;
using apptest::RunResult;

namespace {

std::filesystem::path scriptFile(const std::string& name) {
    return apptest::assetDir().parent_path() / "tests" / "scripts" / name;
}

// A headless run of a committed script with its own arguments and `extra`.
std::vector<std::string> playing(const std::filesystem::path& script,
                                 std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    for (auto& arg : apptest::scriptArgs(script)) args.push_back(arg);
    return args;
}

struct Flow {
    const char* script;
    const char* name;
};

class FlowScript : public AppTest, public ::testing::WithParamInterface<Flow> {};

// The levels are finished by the level frame, so the orders the seed draws
// may be any levels, placeholders or played ones.
TEST_P(FlowScript, PlaysEveryScreenAroundTheLevels) {
    const Flow flow = GetParam();
    const auto shots = dir / "shots";
    RunResult run = apptest::runGame(playing(
        scriptFile(flow.script), {"--data-dir", data().string(), "--shots", shots.string()}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The last screen of the flow was reached and photographed.
    bool customerService = false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
        customerService |= entry.path().filename().string().ends_with("-customer-service.png");
    EXPECT_TRUE(customerService);
}

INSTANTIATE_TEST_SUITE_P(Ads, FlowScript,
                         ::testing::Values(Flow{"flow_fill.jsonl", "fill"},
                                           Flow{"flow_nofill.jsonl", "nofill"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, FinishingALevelOutsideTheLevelSceneFailsTheRunNamingTheLine) {
    const auto script = write("early.jsonl",
                              "{\"action\": \"waitFor\", \"object\": \"Canvas/PlayButton\"}\n"
                              "{\"action\": \"finishLevel\"}\n");
    RunResult run = apptest::runGame({"--headless", "--data-dir", data().string(), "--scene",
                                      "MainMenu", "--script", script.string()});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("early.jsonl:2: finishLevel: no level is open"), std::string::npos)
        << run.err;
}

std::map<std::string, nlohmann::json> storedTotals(const std::filesystem::path& data) {
    RunResult prefs = apptest::runGame({"--dump-prefs", "--data-dir", data.string()});
    EXPECT_EQ(prefs.status, 0) << prefs.err;
    const auto j = nlohmann::json::parse(prefs.out, nullptr, false);
    std::map<std::string, nlohmann::json> totals;
    if (!j.is_object()) {
        ADD_FAILURE() << "not JSON: " << prefs.out;
        return totals;
    }
    for (auto& [key, entry] : j.items()) totals[key] = entry["value"];
    return totals;
}

// The flow script without its checks: a restarted game starts from stored
// totals, so only the taps and waits still apply.
std::string withoutChecks(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"check\"") == std::string::npos) out << line << "\n";
    return out.str();
}

TEST_F(AppTest, StoredProgressSurvivesAKillInTheMiddleOfTheFlow) {
    // A checkpoint: the whole flow once, ending cleanly.
    RunResult first =
        apptest::runGame(playing(scriptFile("flow_nofill.jsonl"), {"--data-dir", data().string()}));
    ASSERT_EQ(first.status, 0) << first.err;
    const auto checkpoint = storedTotals(data());
    ASSERT_GT(checkpoint.at("Coins").get<int>(), 0);

    // Play again and kill the game at a seeded random moment.
    const auto script = write("flow.jsonl", withoutChecks(scriptFile("flow_fill.jsonl")));
    const auto played = playing(script, {"--data-dir", data().string()});
    std::mt19937 random(20240611);
    const auto killAfter =
        std::chrono::milliseconds(std::uniform_int_distribution<int>(1000, 4000)(random));
    const std::string binary = ATELIER_BINARY;
    std::vector<const char*> argv = {binary.c_str()};
    for (auto& arg : played) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &quiet, nullptr, const_cast<char**>(argv.data()),
                          environ),
              0);
    posix_spawn_file_actions_destroy(&quiet);
    std::this_thread::sleep_for(killAfter);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    // The store opens as it was left (no corrupt file moved aside) and no
    // total stored before the kill went back.
    const auto after = storedTotals(data());
    for (auto& entry : std::filesystem::directory_iterator(data()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << entry.path();
    for (const char* key : {"Coins", "Hearts", "Follower"}) {
        ASSERT_TRUE(after.contains(key)) << key;
        EXPECT_GE(after.at(key).get<int>(), checkpoint.at(key).get<int>()) << key;
    }
    EXPECT_EQ(after.at("Music"), checkpoint.at("Music"));
    EXPECT_EQ(after.at("Sound"), checkpoint.at("Sound"));
}

}  // namespace

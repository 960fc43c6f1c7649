// The game killed at every frame of the lipstick level's completion screen,
// as a phone kills an app: whatever frame it dies in, the store holds the
// level's whole award or none of it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "../app/app_process.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace {

using apptest::AppTest;

const std::filesystem::path kLipstickScript =
    std::filesystem::path(ATELIER_TEST_DIR) / "scripts" / "lipstick_level.jsonl";

// The lipstick level's script from the main menu into the level, the level
// then ended as its last Finish button does, and the script's own completion
// screen to its end; `upToThePanel` stops as the panel comes up.
std::string lipstickEndedAtOnce(bool upToThePanel) {
    std::ifstream in(kLipstickScript);
    std::ostringstream out;
    enum { Menu, Level, Completion } part = Menu;
    for (std::string line; std::getline(in, line);) {
        const bool comment = line.rfind('#', 0) == 0;
        if (part == Menu) {
            out << line << "\n";
            if (!comment && line.find("Canvas/Levels/Lipstick") != std::string::npos) {
                out << "{\"action\": \"finishLevel\"}\n";
                part = Level;
            }
        } else if (part == Level &&
                   line.find("\"waitFor\", \"object\": \"Canvas/CompletionPanel\"") !=
                       std::string::npos) {
            out << line << "\n";
            if (upToThePanel) break;
            part = Completion;
        } else if (part == Completion) {
            out << line << "\n";
        }
    }
    return out.str();
}

// What a finished level changes, as the player will have it: coins still
// owed by the coin manager are paid at its next start.
struct AwardState {
    int hearts = 0, followers = 0, coins = 0, workingCounter = 0;
    float statusBar = 0, itemBar = 0;
    bool operator==(const AwardState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AwardState& s) {
    return out << "hearts " << s.hearts << ", followers " << s.followers << ", coins " << s.coins
               << ", working counter " << s.workingCounter << ", status bar " << s.statusBar
               << ", item bar " << s.itemBar;
}

AwardState storedAward(const std::filesystem::path& file) {
    engine::Log log;
    log.setEcho(false);
    const engine::Store store(file, log);
    return {store.getInt("Hearts"),
            store.getInt("Follower"),
            store.getInt("Coins") + store.getInt("CoinCounter"),
            store.getInt("WorkingCounter"),
            store.getFloat("StatusBar"),
            store.getFloat("itemUnloockbar")};
}

long framesRun(const std::string& log) {
    const std::string marker = "Headless run: ";
    const auto at = log.rfind(marker);
    return at == std::string::npos ? -1 : std::stol(log.substr(at + marker.size()));
}

std::vector<std::string> played(const std::filesystem::path& script,
                                const std::filesystem::path& data) {
    std::vector<std::string> args = apptest::scriptArgs(kLipstickScript);
    args.insert(args.begin(), "--headless");
    for (const auto& arg :
         {std::string("--data-dir"), data.string(), std::string("--script"), script.string()})
        args.push_back(arg);
    return args;
}

TEST_F(AppTest, AKillAtAnyFrameOfTheCompletionScreenLeavesTheWholeAwardOrNone) {
    const std::string lipstick = lipstickEndedAtOnce(false);
    ASSERT_NE(lipstick.find("finishLevel"), std::string::npos) << "the level's start was not found";
    ASSERT_NE(lipstick.find("\"wait\""), std::string::npos)
        << "the completion screen's wait was not found";

    // Where the completion panel comes up, counted in frames.
    const auto toThePanel = write("to-the-panel.jsonl", lipstickEndedAtOnce(true));
    const auto probe = dir / "probe";
    const auto reached = apptest::runGame(played(toThePanel, probe));
    ASSERT_EQ(reached.status, 0) << reached.err;
    const long panel = framesRun(read(probe / "atelier.log"));
    ASSERT_GT(panel, 10);

    // A copy of the game killed at each frame from just before the panel to
    // the script's end; the run itself plays on to the end.
    const auto script = write("lipstick.jsonl", lipstick);
    auto args = played(script, data());
    const long first = panel - 2;
    args.insert(args.end(), {"--kill-sweep", std::to_string(first), std::to_string(panel + 200)});
    const auto run = apptest::runGame(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = read(data() / "atelier.log");
    ASSERT_NE(log.find("Kill sweep: killed a copy at each of"), std::string::npos) << log;
    const long last = framesRun(log);
    ASSERT_GT(last, panel + 100) << "the completion screen plays on after the panel";

    const AwardState none =
        storedAward(data() / "kill-sweep" / std::to_string(first) / "prefs.sqlite3");
    const AwardState whole = storedAward(data() / "prefs.sqlite3");
    EXPECT_EQ(whole.hearts, none.hearts + 20);
    EXPECT_EQ(whole.followers, none.followers + 30);
    EXPECT_GE(whole.coins, none.coins + 50);
    EXPECT_EQ(whole.workingCounter, none.workingCounter + 1);
    EXPECT_FLOAT_EQ(whole.statusBar, none.statusBar + 0.2f);

    std::map<std::string, int> seen;
    for (long frame = first; frame <= last; ++frame) {
        const auto file = data() / "kill-sweep" / std::to_string(frame) / "prefs.sqlite3";
        ASSERT_TRUE(std::filesystem::exists(file)) << "no copy killed at frame " << frame;
        const AwardState state = storedAward(file);
        if (state == none)
            ++seen["none"];
        else if (state == whole)
            ++seen["whole"];
        else
            ADD_FAILURE() << "killed at frame " << frame << " (the panel came up at " << panel
                          << "): " << state << "\nnone: " << none << "\nwhole: " << whole;
    }
    EXPECT_GT(seen["none"], 0);
    EXPECT_GT(seen["whole"], 100);
}

}  // namespace

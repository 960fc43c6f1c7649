#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace apptest {

// What a run of the built game printed and how it ended.
struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Runs the game binary with `args` (no shell involved in the arguments'
// meaning: each is quoted), headless drivers set.
RunResult runGame(const std::vector<std::string>& args);

// A fresh scratch folder per test, removed afterwards.
struct AppTest : ::testing::Test {
    AppTest();
    ~AppTest() override;

    std::filesystem::path dir;
    std::filesystem::path data() const { return dir / "data"; }
    // Writes `text` into dir/name and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;
    std::string read(const std::filesystem::path& file) const;
    // A headless run of the demo with the given extra arguments.
    RunResult demo(std::vector<std::string> extra) const;
    // A headless run of the committed script tests/scripts/<name>, played with
    // the command line of its "# args:" line, writing its shots into dir/shots.
    RunResult playScript(const std::string& name) const;
    // The shots written so far, without their "NNN-" prefix.
    std::set<std::string> shotNames() const;
    // Whether the run sent the analytics event `name` (analytics.jsonl).
    bool sent(const std::string& name) const;
};

// The command line a script's "# args:" line says it is played with, so tests
// play it as the window check does.
std::vector<std::string> scriptArgs(const std::filesystem::path& script);

// The demo's folder of art and scenes, shipped with the game.
std::filesystem::path assetDir();

}  // namespace apptest

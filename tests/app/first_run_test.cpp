// What a new user meets first: a quiet console, the version, grouped help,
// an installed game that finds its own data, the window's remembered size.
#include <gtest/gtest.h>

#include <fstream>

#include "../app/app_process.h"
#include "app/install_paths.h"
#include "app/window_size_memory.h"

namespace {

using apptest::AppTest;

// Both runs share one data directory, so the second starts from what the first left. The log file
// is read between them and so shows what the quiet run wrote by itself.
TEST_F(AppTest, TheConsoleShowsOnlyWarningsUnlessVerbose) {
    // The game's first seconds: the ads stand-in starts and loads its slots.
    auto run = [&](std::vector<std::string> extra) {
        // These arguments name no script whose end could stop the game, so the run is given a
        // limit of 3 seconds.
        std::vector<std::string> args = {"--headless", "--max-seconds", "3", "--data-dir",
                                         data().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return apptest::runGame(args);
    };
    const auto quiet = run({});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    // The whole log still reaches the file.
    EXPECT_FALSE(read(data() / "atelier.log").empty());

    const auto verbose = run({"--verbose"});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_FALSE(verbose.err.empty());
}

TEST(CommandLineTest, VersionAndGroupedHelp) {
    const auto version = apptest::runGame({"--version"});
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the output begins with this text. Any 0.x version passes, while 1.0 would fail.
    EXPECT_EQ(version.out.rfind("Beauty Atelier 0.", 0), 0u) << version.out;

    const auto help = apptest::runGame({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* group : {"Play:", "Automation:", "Services:", "Diagnostics:"})
        EXPECT_NE(help.out.find(group), std::string::npos) << group << " in\n" << help.out;
}

TEST_F(AppTest, AnInstalledGameFindsItsDataBesideItsBinary) {
    const auto prefix = dir / "usr";
    std::filesystem::create_directories(prefix / "bin");
    // The binary itself is never created, so the lookup has to work from its path alone. Finding
    // nothing here shows that the later success comes from the files added below.
    EXPECT_FALSE(app::installedDataBeside(prefix / "bin" / "atelier")) << "nothing installed yet";

    const auto share = prefix / "share" / "beauty-atelier";
    std::filesystem::create_directories(share / "assets" / "scenes");
    write("usr/share/beauty-atelier/assets/scenes/build.json", "{}");
    const auto found = app::installedDataBeside(prefix / "bin" / "atelier");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->assets, share / "assets");
    // No sounds directory was made, so its path is reported without the directory having to exist.
    EXPECT_EQ(found->sounds, share / "sounds");
    EXPECT_FALSE(app::installedDataBeside(""));
}

TEST_F(AppTest, TheWindowSizeIsRememberedAndDamagedFilesAreIgnored) {
    std::filesystem::create_directories(data());
    // The object is const, and the loop below rewrites the file behind its back, so each load has
    // to read the file again instead of returning a size kept in memory.
    const app::WindowSizeMemory memory(data());
    EXPECT_FALSE(memory.load());
    memory.save({450, 800});
    ASSERT_TRUE(memory.load());
    EXPECT_EQ(*memory.load(), glm::ivec2(450, 800));
    memory.save({0, 0});  // full screen: keeps the last window size
    EXPECT_EQ(*memory.load(), glm::ivec2(450, 800));

    // "-5 900" holds two numbers but a negative width, "450" lacks a height, and "99999 99999" is
    // well formed but too large.
    for (const char* damaged : {"", "wide tall", "-5 900", "450", "99999 99999"}) {
        write("data/window-size", damaged);
        EXPECT_FALSE(memory.load()) << "'" << damaged << "'";
    }
}

}  // namespace

namespace {

using BackKeyScriptTest = apptest::AppTest;

TEST_F(BackKeyScriptTest, TheBackKeyAsksBeforeQuittingAndClosesPanels) {
    const auto run = apptest::runGame({"--headless", "--scene", "MainMenu", "--seed", "1",
                                       "--data-dir", data().string(), "--script",
                                       std::string(ATELIER_TEST_DIR) + "/scripts/back_key.jsonl"});
    // The script makes its own checks, so the exit status carries their verdict.
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

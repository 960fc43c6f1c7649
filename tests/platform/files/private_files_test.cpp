/*
 * Checks that files are written whole or not at all, that new files and folders are open to their
 * owner only, and that each run's scratch folder comes and goes properly. Every test works in a
 * real directory of its own, made by the fixture and removed after it. The writers under test take
 * a callback that fills an open FILE*, which lets a test give up or die in the middle of a write.
 * Links planted beforehand show that nothing is written through them.
 */
#include "platform/files/private_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/files/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

struct PrivateFilesTest : ::testing::Test {
    // The process id and the test's name together keep parallel runs and tests apart. The folder
    // is wiped first because a killed run with the same id may have left one behind, and the tests
    // rely on starting empty.
    PrivateFilesTest() {
        dir = fs::temp_directory_path() /
              ("atelier-private-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Runs after a fatal check as well, since that only returns from the test body.
    ~PrivateFilesTest() override { fs::remove_all(dir); }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Looks at a link itself instead of what it points to. The mask keeps the nine read, write and
    // execute bits, so set-id and sticky bits do not disturb a comparison.
    static fs::perms modeOf(const fs::path& path) {
        return fs::symlink_status(path).permissions() & fs::perms::all;
    }
    // Makes a writer that holds its own copy of the content, so it can outlive the caller's
    // string. It reports success only if every byte was taken; empty content counts as success, as
    // 0 equals 0.
    static engine::FileWriter text(std::string content) {
        return [content](std::FILE* out, std::string&) {
            return std::fwrite(content.data(), 1, content.size(), out) == content.size();
        };
    }
    // The names in `folder`, hidden ones included.
    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        // The order of the entries is unspecified, so a comparison with more than one name would
        // need sorting first.
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
};

// Mode 0600: read and write for the owner, nothing for others.
const fs::perms kOwnerFile = fs::perms::owner_read | fs::perms::owner_write;

// Someone who could plant a link where a picture goes must not get the game
// to write through it: the rename replaces the link, the target stays.
TEST_F(PrivateFilesTest, WholeWriteReplacesAPlantedLinkNotItsTarget) {
    write(dir / "victim", "the player's letter");
    fs::create_symlink(dir / "victim", dir / "photo.png");
    std::string error;
    ASSERT_TRUE(engine::writeFileWhole(dir / "photo.png", text("new picture"), error)) << error;
    EXPECT_EQ(read(dir / "victim"), "the player's letter");
    // symlink_status does not follow links, so this fails if the link is still there, even though
    // its target is a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "photo.png")));
    EXPECT_EQ(read(dir / "photo.png"), "new picture");
    EXPECT_EQ(modeOf(dir / "photo.png"), kOwnerFile);
}

TEST_F(PrivateFilesTest, FailedWholeWriteKeepsTheOldFileAndLeavesNoTemporary) {
    write(dir / "photo.png", "old picture");
    // Writes something before giving up, so there is a partial file to get rid of.
    auto failing = [](std::FILE* out, std::string& why) {
        std::fputs("half", out);
        why = "the encoder gave up";
        return false;
    };
    std::string error;
    EXPECT_FALSE(engine::writeFileWhole(dir / "photo.png", failing, error));
    EXPECT_NE(error.find("the encoder gave up"), std::string::npos) << error;
    EXPECT_EQ(read(dir / "photo.png"), "old picture");
    // Compares the full listing, which catches a leftover temporary whatever its name is.
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"photo.png"});
}

// A kill at any moment of the writing leaves the old picture as it was: the
// child is killed after `cut` bytes of the new one.
TEST_F(PrivateFilesTest, KillAtAnyPointOfAWholeWriteLeavesTheOldFileWhole) {
    const std::string old(5000, 'o');
    const std::string fresh(20000, 'n');
    write(dir / "photo.png", old);
    // The cuts run from nothing written to all 20000 bytes written. In the last case the new
    // content is complete, but the callback has not returned, so the old file must still stand.
    for (size_t cut : {size_t(0), size_t(1), size_t(4096), size_t(10000), fresh.size()}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto dying = [&](std::FILE* out, std::string&) {
                std::fwrite(fresh.data(), 1, cut, out);
                // Without the flush the bytes could still sit in the child's own buffer and vanish
                // with it, and the file would not hold `cut` bytes.
                std::fflush(out);
                // SIGKILL cannot be caught, so no destructor or cleanup code gets to run in the
                // child.
                raise(SIGKILL);
                return true;
            };
            std::string error;
            engine::writeFileWhole(dir / "photo.png", dying, error);
            // Reached only if the callback was never called or the kill failed. _exit skips the
            // exit handlers and stream buffers copied from the parent, and keeps the child from
            // carrying on with the test.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Proves that the child died from the signal; a normal exit would mean the write was never
        // interrupted.
        ASSERT_TRUE(WIFSIGNALED(status)) << "cut " << cut;
        EXPECT_EQ(read(dir / "photo.png"), old) << "cut " << cut;
    }
    std::string error;
    // Whatever the killed children left behind must not block a later write.
    ASSERT_TRUE(engine::writeFileWhole(dir / "photo.png", text(fresh), error));
    EXPECT_EQ(read(dir / "photo.png"), fresh);
}

TEST_F(PrivateFilesTest, NewFileRefusesAFileOrALinkAlreadyThere) {
    write(dir / "victim", "the player's letter");
    fs::create_symlink(dir / "victim", dir / "link.png");
    write(dir / "taken.png", "someone's");
    std::string error;
    EXPECT_FALSE(engine::writeNewFile(dir / "link.png", text("copy"), error));
    EXPECT_FALSE(engine::writeNewFile(dir / "taken.png", text("copy"), error));
    EXPECT_EQ(read(dir / "victim"), "the player's letter");
    EXPECT_EQ(read(dir / "taken.png"), "someone's");
    // A free name in the same folder works, so the refusals above were due to the names being
    // taken.
    ASSERT_TRUE(engine::writeNewFile(dir / "fresh.png", text("copy"), error)) << error;
    EXPECT_EQ(modeOf(dir / "fresh.png"), kOwnerFile);
}

TEST_F(PrivateFilesTest, PrivateFolderNarrowsAFolderOpenToOthers) {
    fs::create_directories(dir / "data");
    // Mode 0755, which lets others list and enter the folder; it has to come out as 0700.
    fs::permissions(dir / "data", fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    std::string error;
    ASSERT_TRUE(engine::makePrivateFolder(dir / "data", error)) << error;
    EXPECT_EQ(modeOf(dir / "data"), fs::perms::owner_all);
    write(dir / "file", "x");
    EXPECT_FALSE(engine::makePrivateFolder(dir / "file", error));
}

// ---- The run's scratch folder ----------------------------------------------------------

TEST_F(PrivateFilesTest, ScratchFolderIsNewOwnerOnlyAndGoneAfterTheRun) {
    // Declared outside the block so the paths can still be checked once both folders are
    // destroyed.
    fs::path first, second;
    {
        engine::ScratchFolder a(dir / "data");
        engine::ScratchFolder b(dir / "data");
        first = a.path(), second = b.path();
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first, second);  // never reused, not even by the same process
        EXPECT_EQ(first.parent_path(), dir / "data" / "scratch");
        EXPECT_EQ(modeOf(first), fs::perms::owner_all);
        EXPECT_EQ(modeOf(dir / "data" / "scratch"), fs::perms::owner_all);
        // With two alive, the one made last is the current one.
        EXPECT_EQ(engine::ScratchFolder::current(), &b);
        const fs::path copy = b.newFile("picked", ".png");
        EXPECT_EQ(copy.parent_path(), second);
        EXPECT_NE(copy, b.newFile("picked", ".png"));
        // Leaves a file inside, so the clean-up has to remove a folder that is not empty.
        write(copy, "copy");
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(engine::ScratchFolder::current(), nullptr);
}

TEST_F(PrivateFilesTest, FoldersOfKilledRunsGoWhenTheNextRunStarts) {
    fs::create_directories(dir / "data" / "scratch");
    // A process id that cannot be running (beyond the kernel's largest).
    const fs::path dead = dir / "data" / "scratch" / "run-99999999-abcdef";
    // The parent process is alive while this test runs, so a folder carrying its id must be taken
    // for one in use.
    const fs::path alive =
        dir / "data" / "scratch" / ("run-" + std::to_string(getppid()) + "-abcdef");
    fs::create_directories(dead);
    fs::create_directories(alive);
    write(dead / "picked-1.png", "old copy");
    // Constructing the folder is what sweeps out the old ones.
    engine::ScratchFolder run(dir / "data");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
}

TEST_F(PrivateFilesTest, ScratchFolderDoesNotFollowAPlantedLink) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", dir / "data" / "scratch");
    engine::ScratchFolder run(dir / "data");
    // An empty path is how a failed folder shows itself, and newFile passes the failure on as an
    // empty path too.
    EXPECT_TRUE(run.path().empty());
    EXPECT_TRUE(run.newFile("picked", ".png").empty());
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

}  // namespace

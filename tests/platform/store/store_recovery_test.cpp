/*
 * Puts the store through what can go wrong around a save: a killed process, a damaged or foreign
 * file, a locked database and a folder that cannot be written. Values set in a frame are saved
 * together when that frame ends, so the tests stop a child process before, after or during that
 * moment and then open the same directory with a new engine. The store's log lines are counted
 * throughout: none after a sound start, and one for each kind of trouble, however many frames it
 * lasts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/data/reflection.h"
#include "platform/store/move_aside.h"
#include "platform/store/store.h"
#include "store_test_support.h"

namespace {

using store_test::DataDir;
using store_test::runInChild;
using store_test::startEngine;
using store_test::storeLines;

// Tells a child that was really killed from one that ran on and returned, which would prove
// nothing about durability.
bool killedBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(StoreDurability, AFrameThatEndedSurvivesSigkill) {
    DataDir dir;
    // The kill has to hit a separate process. SIGKILL runs no destructors, so only what the frame
    // itself saved can be found afterwards; the return is reached only if raising the signal
    // fails.
    const int status = runInChild([&] {
        auto engine = startEngine(dir.path());
        engine->store().setInt("coins", 250);
        engine->store().setFloat("volume", 0.25f);
        engine->store().setString("album", "Summer");
        engine->frame(1.0 / 60);
        raise(SIGKILL);
        return 1;
    });
    ASSERT_TRUE(killedBySigkill(status));

    auto engine = startEngine(dir.path());
    EXPECT_EQ(engine->store().getInt("coins"), 250);
    EXPECT_EQ(engine->store().getFloat("volume"), 0.25f);
    EXPECT_EQ(engine->store().getString("album"), "Summer");
    EXPECT_TRUE(storeLines(engine->log()).empty());
}

TEST(StoreDurability, AFrameThatNeverEndedLeavesTheFileSound) {
    DataDir dir;
    const int status = runInChild([&] {
        auto engine = startEngine(dir.path());
        engine->store().setInt("coins", 1);
        engine->frame(1.0 / 60);
        // These two are set after the last finished frame, so they exist only in the child's
        // memory and must be lost together.
        engine->store().setInt("coins", 2);
        engine->store().setInt("stars", 3);
        raise(SIGKILL);
        return 1;
    });
    ASSERT_TRUE(killedBySigkill(status));

    auto engine = startEngine(dir.path());
    EXPECT_EQ(engine->store().getInt("coins"), 1);
    EXPECT_TRUE(storeLines(engine->log()).empty());
}

// Kills a child in the middle of saving frame after frame: whatever frame
// it reached, all the keys written together in that frame come back together.
TEST(StoreDurability, AKillDuringASaveKeepsEachFrameWhole) {
    constexpr int kKeysPerFrame = 40;
    // The text's length changes with the frame, so saves differ in size: frame 100 gives 100
    // letters and then "100", frame 200 gives just "200".
    const auto text = [](int frame) {
        return std::string(frame % 200, 'x') + std::to_string(frame);
    };
    DataDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A plain fork is used because the parent has to act while the child is still saving.
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        auto engine = startEngine(dir.path());
        for (int frame = 1; frame < 1'000'000; ++frame) {
            for (int k = 0; k < kKeysPerFrame; ++k)
                engine->store().setInt("slot" + std::to_string(k), frame);
            engine->store().setString("text", text(frame));
            engine->frame(1.0 / 60);
            // Sent after frame 100 has returned, so at least that frame is saved when the parent
            // hears of it. This is what lets the check below ask for 100 or more.
            if (frame == 100) (void)!write(ready[1], "r", 1);
        }
        // Leaves without running the cleanup of the test process that the child is a copy of.
        _exit(1);
    }
    // With the parent's own write end closed, a child that dies early makes the read below return
    // 0 instead of blocking for good.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // Let it run on for a while; most of its time is spent saving.
    usleep(static_cast<useconds_t>(std::random_device()() % 20'000));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone, and its locks with it, before its file is opened again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(killedBySigkill(status));

    auto engine = startEngine(dir.path());
    // Which frame was last is unknown, so one key names it and every other key has to agree.
    const int frame = engine->store().getInt("slot0");
    EXPECT_GE(frame, 100);
    for (int k = 1; k < kKeysPerFrame; ++k)
        EXPECT_EQ(engine->store().getInt("slot" + std::to_string(k)), frame) << k;
    EXPECT_EQ(engine->store().getString("text"), text(frame));
    EXPECT_TRUE(storeLines(engine->log()).empty());
}

// Damaged files, each written over prefs.sqlite3 before the game starts.
struct DamagedCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string garbage(size_t size) {
    std::mt19937 bytes(7);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(bytes());
    return out;
}

// Builds a real store first and then spoils its inside. 400 values of 100 bytes make about 40,000
// bytes, well over the three pages of 4096 asked for below. The inner block closes the engine, so
// the file is complete before its bytes are read.
void damagePages(const std::filesystem::path& file) {
    {
        auto engine = startEngine(file.parent_path());
        for (int i = 0; i < 400; ++i)
            engine->store().setString("key" + std::to_string(i), std::string(100, 'v'));
        engine->frame(1.0 / 60);
    }
    std::string bytes = store_test::readBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first 4096 bytes, with the SQLite header, stay as they were, so the file still looks
    // like a database and the damage shows only further in.
    bytes.replace(4096, 2048, garbage(2048));  // the second page onwards
    store_test::writeBytes(file, bytes);
}

// The cases differ in how far a check must go to notice them: two are no database at all, two are
// sound databases with the wrong tables, and the last has the right table on broken pages.
const std::vector<DamagedCase>& damagedCases() {
    static const std::vector<DamagedCase> cases = {
        {"garbage bytes", [](auto& f) { store_test::writeBytes(f, garbage(8192)); }},
        {"a text file", [](auto& f) { store_test::writeBytes(f, "coins=120\nname=Mia\n"); }},
        {"another program's database",
         [](auto& f) { store_test::execSql(f, "CREATE TABLE scores (name TEXT, points INT)"); }},
        {"a prefs table of another shape",
         [](auto& f) { store_test::execSql(f, "CREATE TABLE prefs (id INTEGER, data BLOB)"); }},
        {"damaged pages", damagePages},
    };
    return cases;
}

TEST(StoreRecovery, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    for (const auto& c : damagedCases()) {
        SCOPED_TRACE(c.name);
        DataDir dir;
        c.make(dir.prefs());
        // Taken before any engine sees the file, to prove that the copy moved aside is the same
        // byte for byte.
        const std::string original = store_test::readBytes(dir.prefs());
        {
            auto engine = startEngine(dir.path());
            EXPECT_EQ(engine->store().dump(), nlohmann::json::object());
            EXPECT_TRUE(engine->store().persistent());
            const auto lines = storeLines(engine->log());
            ASSERT_EQ(lines.size(), 1u);
            const auto aside = dir.filesStartingWith("prefs.sqlite3.corrupt-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(store_test::readBytes(aside[0]), original);
            // The log line has to name the copy, so that a player's old file can be found.
            EXPECT_NE(lines[0].find(aside[0].filename().string()), std::string::npos) << lines[0];
            engine->store().setInt("coins", 9);
            engine->frame(1.0 / 60);
        }
        // The second start must be silent: the fresh file is an ordinary store and keeps what was
        // saved in it.
        auto engine = startEngine(dir.path());
        EXPECT_EQ(engine->store().getInt("coins"), 9);
        EXPECT_TRUE(storeLines(engine->log()).empty());
    }
}

TEST(StoreRecovery, MovingAsideNeverOverwritesAnEarlierCopy) {
    DataDir dir;
    // One time is used for both calls, so a name made from it alone would be taken already at the
    // second call.
    const auto now = std::chrono::system_clock::now();
    store_test::writeBytes(dir.prefs(), "first");
    // SQLite keeps recent changes in this log beside the database. It has to move along, both to
    // keep the copy whole and so that it is not left next to a new database.
    store_test::writeBytes(dir.path() / "prefs.sqlite3-wal", "first log");
    const auto first = engine::moveAside(dir.prefs(), now);
    store_test::writeBytes(dir.prefs(), "second");
    // This time there is no log beside the file, and the move must work without one.
    const auto second = engine::moveAside(dir.prefs(), now);

    EXPECT_NE(first, second);
    EXPECT_EQ(store_test::readBytes(first), "first");
    EXPECT_EQ(store_test::readBytes(first.string() + "-wal"), "first log");
    EXPECT_EQ(store_test::readBytes(second), "second");
    EXPECT_FALSE(std::filesystem::exists(dir.prefs()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3-wal"));
}

TEST(StoreRecovery, ASaveThatFailsIsReportedOnceAndRetried) {
    DataDir dir;
    auto engine = startEngine(dir.path());
    engine->store().setInt("coins", 1);
    engine->frame(1.0 / 60);

    // Another copy of the game holds the write lock for a while.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.prefs().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock without changing anything, so the engine's saves fail
    // for as long as this connection holds it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine->store().setInt("coins", 2);
    for (int i = 0; i < 10; ++i) engine->frame(1.0 / 60);
    // Reads give the new value although it has not reached the disk.
    EXPECT_EQ(engine->store().getInt("coins"), 2);
    ASSERT_EQ(storeLines(engine->log()).size(), 1u);
    EXPECT_NE(storeLines(engine->log())[0].find("failed"), std::string::npos);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // 120 frames are two seconds of game time, enough for a retry after the lock is gone. The log
    // must stay at its one line.
    for (int i = 0; i < 120; ++i) engine->frame(1.0 / 60);
    EXPECT_EQ(storeLines(engine->log()).size(), 1u);
    // The old engine is closed before the new one is built; assigning straight away would have
    // both open on the same file for a moment.
    engine.reset();
    engine = startEngine(dir.path());
    EXPECT_EQ(engine->store().getInt("coins"), 2);
}

// Takes away the right to write into `dir` for the rest of this (child)
// process. Root ignores folder permissions, so root becomes "nobody".
bool loseWriteAccess(const std::filesystem::path& dir) {
    // Without root it is enough to take the write permission away; read and enter remain, so a
    // saved file can still be loaded.
    if (geteuid() != 0) {
        std::filesystem::permissions(
            dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return true;
    }
    // Root's folder is opened for reading and entering first, because the process will soon be
    // neither its owner nor in its group.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                 std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                 std::filesystem::perms::others_exec);
    // The group is changed before the user, as a process that has given up root may no longer
    // change its group.
    const bool dropped = setresgid(65534, 65534, 65534) == 0 && setresuid(65534, 65534, 65534) == 0;
    prctl(PR_SET_DUMPABLE, 1);  // keeps /proc/self readable for the sanitizers
    return dropped;
}

// Exit codes that carry the child's verdict to the parent, since a failed expectation inside the
// child would not be counted there.
enum ChildResult { kPassed = 0, kCouldNotDropAccess, kWrongLog, kNotInMemory, kLostValue };

TEST(StoreRecovery, AnUnwritableFolderKeepsTheStoreInMemory) {
    for (const bool hasSavedFile : {false, true}) {
        SCOPED_TRACE(hasSavedFile ? "with a saved file" : "with no saved file");
        DataDir dir;
        if (hasSavedFile) {
            // No frame is run here, so closing the engine has to save the 40 by itself.
            auto engine = startEngine(dir.path());
            engine->store().setInt("coins", 40);
        }
        // The lost rights cannot be taken back, so they are given up in a child and the test
        // process keeps its own.
        const int status = runInChild([&] {
            if (!loseWriteAccess(dir.path())) return kCouldNotDropAccess;
            engine::EngineOptions options;
            options.dataDir = dir.path();
            options.echoLog = false;  // the log file cannot be opened either
            engine::Engine engine(options);
            auto& store = engine.store();
            const auto lines = storeLines(engine.log());
            if (lines.size() != 1 || lines[0].find("in memory") == std::string::npos)
                return kWrongLog;
            if (store.persistent()) return kNotInMemory;
            if (hasSavedFile && store.getInt("coins") != 40) return kLostValue;
            // Writes still work and can be read back. The frame that cannot save them must not add
            // a second line to the log.
            store.setInt("coins", 41);
            engine.frame(1.0 / 60);
            if (store.getInt("coins") != 41) return kLostValue;
            if (storeLines(engine.log()).size() != 1) return kWrongLog;
            return kPassed;
        });
        // A child that crashed has no exit code to read, so this is checked before the code is.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kPassed);
        // A folder without write access is not damage, so a saved file must not be treated as
        // corrupt.
        EXPECT_EQ(dir.filesStartingWith("prefs.sqlite3.corrupt-").size(), 0u);
    }
}

}  // namespace

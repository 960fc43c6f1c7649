/*
 * Gives the store tests a throwaway data directory, a quiet engine running on it, and ways to look
 * at or change the files behind the engine's back. The SQLite helpers open their own connection
 * for each call and close it again, so they share no state with the engine or with each other.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace store_test {

DataDir::DataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "atelier-store-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
    // final name is known only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

DataDir::~DataDir() {
    // The overloads that take an error code don't throw; an exception leaving a destructor would
    // end the test program.
    std::error_code ignored;
    // A directory its owner may not write to can't be emptied, so the rights come back before the
    // removal.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::filesystem::path> DataDir::filesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

std::unique_ptr<engine::Engine> startEngine(const std::filesystem::path& dir) {
    engine::EngineOptions options;
    options.dataDir = dir;
    options.echoLog = false;
    return std::make_unique<engine::Engine>(options);
}

std::vector<std::string> storeLines(engine::Log& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.rfind("Store:", 0) == 0) lines.push_back(line);
    return lines;
}

int runInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit skips the exit handlers and static destructors copied from the parent. Only the low 8
    // bits of body's result reach the wait status.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void execSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copies the text before SQLite frees it. The result is checked only after closing, because a
    // failed ASSERT returns from this function at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

int countRows(const std::filesystem::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &stmt, nullptr);
    // Gives -1 when the query yields no row, for example when the table doesn't exist: stmt then
    // stays null, which step reports as an error and finalize ignores.
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

}  // namespace store_test

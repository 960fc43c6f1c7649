/*
 * Gives SQLite's handles owners that release them, and turns failures to open, prepare, bind or
 * step into Error. A Connection prepares Statements; each is bound, stepped until step returns
 * false, and reset before it is bound again.
 */
#include "platform/store/sqlite_connection.h"

namespace engine::sqlite {

namespace {
// Reads the connection's latest error, so call it before any other SQLite call on db. db is null
// when opening could not even allocate a handle; then rc is all there is.
[[noreturn]] void fail(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw Error(db ? sqlite3_extended_errcode(db) : rc, message);
}
}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    stmt_.reset(raw);
    if (rc != SQLITE_OK) fail(db_, rc);
}

Statement& Statement::bind(int index, int64_t value) {
    check(sqlite3_bind_int64(stmt_.get(), index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_.get(), index, value));
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
Statement& Statement::bind(int index, std::string_view text) {
    check(sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_.get(), index));
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

// sqlite3_reset keeps the old bindings; clearing them makes a parameter that is not bound again
// NULL.
void Statement::reset() {
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

std::string Statement::columnText(int column) const {
    // Text before size: fetching a column as text may convert it and change its byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    const int size = sqlite3_column_bytes(stmt_.get(), column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void Statement::check(int rc) const {
    if (rc != SQLITE_OK) fail(db_, rc);
}

Connection::Connection(const std::filesystem::path& file, int openFlags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, openFlags, nullptr);
    // A failed open can still return a handle; taking ownership before the check gets it closed
    // when fail throws.
    db_.reset(raw);
    if (rc != SQLITE_OK) fail(db_.get(), rc);
    sqlite3_extended_result_codes(db_.get(), 1);
}

void Connection::exec(std::string_view sql) {
    const std::string text(sql);
    const int rc = sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db_.get(), rc);
}

std::string Connection::queryText(std::string_view sql) {
    Statement statement = prepare(sql);
    return statement.step() ? statement.columnText(0) : std::string();
}

}  // namespace engine::sqlite

#include "platform/store/prefs_file.h"

#include <cctype>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// Another process (a second copy of the game) may hold the lock briefly; a
// frame should not stall for longer than this waiting for it.
constexpr int kBusyTimeoutMs = 250;

// Runs `fn`, turning SQLite's failures into the two kinds the Store acts on.
template <class Fn>
auto classified(Fn&& fn) {
    try {
        return fn();
    } catch (const sqlite::Error& e) {
        if (e.isCorruption()) throw DamagedStoreFile(e.what());
        throw UnwritableStoreFile(e.what());
    }
}

std::optional<PrefValue> decode(const sqlite::Statement& row) {
    const std::string type = row.columnText(1);
    const int storage = row.columnType(2);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const int64_t value = row.columnInt(2);
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return PrefValue(static_cast<int32_t>(value));
    }
    if (type == kFloatType && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
        return PrefValue(static_cast<float>(row.columnDouble(2)));
    // SQLite keeps NaN as NULL; the type column says it was a float.
    if (type == kFloatType && storage == SQLITE_NULL)
        return PrefValue(std::numeric_limits<float>::quiet_NaN());
    if (type == kStringType && storage == SQLITE_TEXT) return PrefValue(row.columnText(2));
    return std::nullopt;
}

PrefMap loadRows(sqlite::Connection& db, int& unreadableRows) {
    PrefMap values;
    unreadableRows = 0;
    auto rows = db.prepare("SELECT key, type, value FROM prefs");
    while (rows.step()) {
        if (rows.columnType(0) != SQLITE_TEXT) {
            ++unreadableRows;
            continue;
        }
        if (auto value = decode(rows))
            values.insert_or_assign(rows.columnText(0), std::move(*value));
        else
            ++unreadableRows;
    }
    return values;
}

void bindValue(sqlite::Statement& statement, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        statement.bind(2, kIntType).bind(3, int64_t{*i});
    } else if (const auto* f = std::get_if<float>(&value)) {
        statement.bind(2, kFloatType).bind(3, static_cast<double>(*f));
    } else {
        statement.bind(2, kStringType).bind(3, std::get<std::string>(value));
    }
}

std::vector<std::string> tableNames(sqlite::Connection& db) {
    std::vector<std::string> names;
    auto rows = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (rows.step()) names.push_back(rows.columnText(0));
    return names;
}

std::vector<std::string> columnNames(sqlite::Connection& db) {
    std::vector<std::string> names;
    auto rows = db.prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    while (rows.step()) names.push_back(rows.columnText(0));
    return names;
}

// A file: URI that opens `file` as unchanging, escaping what URIs reserve.
std::string immutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) ||
            std::string_view("/-_.~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& file)
    : db_(classified(
          [&] { return sqlite::Connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); })) {
    classified([&] {
        sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
        // Inspect before changing anything, so a damaged file is left as found.
        checkIntegrity();
        ensureSchema();
        enableWriteAheadLog();
        upsert_.emplace(db_.prepare(
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"));
        erase_.emplace(db_.prepare("DELETE FROM prefs WHERE key = ?1"));
    });
    if (sqlite3_db_readonly(db_.handle(), "main") == 1)
        throw UnwritableStoreFile("the file is read-only");
}

PrefMap PrefsFile::readOnly(const std::filesystem::path& file, int& unreadableRows) {
    return classified([&] {
        try {
            sqlite::Connection db(file, SQLITE_OPEN_READONLY);
            return loadRows(db, unreadableRows);
        } catch (const sqlite::Error& e) {
            if (e.isCorruption()) throw;
            // Reading a write-ahead-log file needs its -shm index, which a
            // read-only folder cannot hold; read the main file as it stands.
            sqlite::Connection db(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            return loadRows(db, unreadableRows);
        }
    });
}

PrefMap PrefsFile::load(int& unreadableRows) {
    return classified([&] { return loadRows(db_, unreadableRows); });
}

void PrefsFile::checkIntegrity() {
    const std::string verdict = db_.queryText("PRAGMA quick_check");
    if (verdict != "ok") throw DamagedStoreFile("integrity check: " + verdict);
}

void PrefsFile::ensureSchema() {
    const auto tables = tableNames(db_);
    if (tables.empty()) {
        db_.exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
            "WITHOUT ROWID");
        return;
    }
    if (columnNames(db_) != std::vector<std::string>{"key", "type", "value"})
        throw DamagedStoreFile("it holds no table of saved values");
}

void PrefsFile::enableWriteAheadLog() {
    if (db_.queryText("PRAGMA journal_mode = WAL") != "wal")
        throw UnwritableStoreFile("the write-ahead log could not be created");
    // In WAL mode a commit is one append to the log file. NORMAL skips the
    // fsync on each commit: once the append has returned, the data sits in
    // the operating system's cache, so a process killed right after a frame
    // (SIGKILL, a crash, the phone reclaiming the app) loses nothing, and the
    // file stays consistent even on power loss, where at most the last few
    // frames roll back. FULL would add an fsync to every frame that saved,
    // a visible hitch on phone storage, to guard only against power loss.
    db_.exec("PRAGMA synchronous = NORMAL");
}

void PrefsFile::write(const PrefChanges& changes) {
    if (changes.empty()) return;
    db_.exec("BEGIN IMMEDIATE");
    try {
        if (changes.wipeAll) db_.exec("DELETE FROM prefs");
        for (const auto& [key, value] : changes.entries) {
            if (value) {
                upsert_->bind(1, key);
                bindValue(*upsert_, *value);
                upsert_->run();
            } else {
                erase_->bind(1, key).run();
            }
        }
        db_.exec("COMMIT");
    } catch (...) {
        upsert_->reset();
        erase_->reset();
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine

#pragma once
// The SQLite file behind the Store. Internal to the store: include only from
// src/platform/store.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/store/pref_value.h"
#include "platform/store/sqlite_connection.h"

namespace engine {

// The file cannot be used as a store: it is not a database, its pages are
// damaged, or it holds tables of some other program. Never written to.
class DamagedStoreFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file or its folder cannot be written (permissions, read-only media).
class UnwritableStoreFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A saved-progress file: one table of (key, type, value) rows.
class PrefsFile {
  public:
    // Opens the file for reading and writing, creating it and its table when
    // missing. Throws DamagedStoreFile or UnwritableStoreFile.
    explicit PrefsFile(const std::filesystem::path& file);

    // Reads every value of a file that may not be written to. Throws as above.
    static PrefMap readOnly(const std::filesystem::path& file, int& unreadableRows);

    // Every readable row; rows of an unknown type or out of range are left in
    // the file untouched and counted in `unreadableRows`.
    PrefMap load(int& unreadableRows);

    // Applies one frame's changes in a single transaction; on failure nothing
    // is applied and sqlite::Error is thrown.
    void write(const PrefChanges& changes);

  private:
    void checkIntegrity();
    void ensureSchema();
    void enableWriteAheadLog();

    sqlite::Connection db_;
    // Prepared once; declared after db_ so they are finalised before it closes.
    std::optional<sqlite::Statement> upsert_;
    std::optional<sqlite::Statement> erase_;
};

}  // namespace engine

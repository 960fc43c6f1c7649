#pragma once
// Thin RAII layer over SQLite for the store's own use. Only the store's .cpp
// files include this: game code never sees SQLite.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::sqlite {

// A failed SQLite call, carrying the primary result code so callers can tell
// a damaged file from a location they cannot write.
class Error : public std::runtime_error {
  public:
    Error(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The file is not a database or its pages are damaged.
    bool isCorruption() const {
        const int primary = code_ & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

  private:
    int code_;
};

// One prepared statement; parameters are always bound, never spliced in.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindNull(int index);

    // True while a row is available; throws on failure.
    bool step();
    // Runs a statement that returns no rows, then readies it for reuse.
    void run();
    void reset();

    int columnType(int column) const { return sqlite3_column_type(stmt_.get(), column); }
    int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_.get(), column); }
    double columnDouble(int column) const { return sqlite3_column_double(stmt_.get(), column); }
    std::string columnText(int column) const;

  private:
    void check(int rc) const;

    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// One open database file.
class Connection {
  public:
    // Opens (creating when asked) the file at `file`.
    Connection(const std::filesystem::path& file, int openFlags);

    // Runs SQL without parameters: schema and pragmas only.
    void exec(std::string_view sql);
    // Runs a pragma or query and returns the first column of its first row.
    std::string queryText(std::string_view sql);
    Statement prepare(std::string_view sql) { return Statement(db_.get(), sql); }
    sqlite3* handle() { return db_.get(); }

  private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine::sqlite

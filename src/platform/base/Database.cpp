/*
 * Opens a SQLite file, checks it and runs prepared statements on it. The constructor calls Open,
 * and when that reports damage it either refuses or moves the file away and opens a fresh one.
 * Queries go through Prepare, which keeps each statement in mStatements; a Rows borrows the
 * statement, binds values to it and resets it at the end of its life. SQLite result codes are
 * turned into exceptions by Check, except where a failure is expected or must not throw.
 */
#include "platform/base/Database.h"

#include <cstdio>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace vexa {
namespace {

constexpr int kBusyTimeoutMs = 3000;

// The message is read from the connection, so this must run before another call on the same
// connection replaces it.
void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const std::string message = sqlite3_errmsg(connection);
    // One kind of damaged header has no result code of its own.
    throw DatabaseError(message,
                        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || message == "unsupported file format");
}

/// SQLite would create the file readable by all. Its log files take their mode from this one.
void CreatePrivateFile(const std::string& path) {
    // O_EXCL makes this fail on a file that exists, which therefore keeps its contents and mode.
    // Other failures are left for sqlite3_open_v2 to report.
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        close(file);
}

std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // If "a.db.damaged" is taken, "a.db.damaged2" is tried next, then "a.db.damaged3".
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number)
        aside = path + ".damaged" + std::to_string(number);
    // The log files must move along, or SQLite would pair the old log with the new file of the
    // same name. A missing log merely makes its rename fail.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    return aside;
}

} // namespace

// The deleter resets the statement instead of finalizing it, because mStatements owns it and will
// hand it out again. The reset also ends the read that the statement holds open.
Database::Rows::Rows(sqlite3_stmt* statement) : mStatement(statement, sqlite3_reset) {}

bool Database::Rows::Next() {
    // After a false result, do not call this again on the same rows: another step would start the
    // statement from the beginning.
    const int result = sqlite3_step(mStatement.get());
    Check(sqlite3_db_handle(mStatement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Database::Rows::Int(int column) const {
    return sqlite3_column_int64(mStatement.get(), column);
}

double Database::Rows::Real(int column) const {
    return sqlite3_column_double(mStatement.get(), column);
}

std::string Database::Rows::Text(int column) const {
    // Both NULL and an empty value come out as an empty string; IsNull tells them apart. The
    // length is taken from SQLite, so zero bytes inside the value survive.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mStatement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(mStatement.get(), column)) : std::string();
}

int Database::Rows::Columns() const {
    return sqlite3_column_count(mStatement.get());
}

bool Database::Rows::IsNull(int column) const {
    return sqlite3_column_type(mStatement.get(), column) == SQLITE_NULL;
}

void Database::Rows::Bind(int index, double value) {
    Check(sqlite3_db_handle(mStatement.get()), sqlite3_bind_double(mStatement.get(), index, value));
}

void Database::Rows::BindInt(int index, std::int64_t value) {
    Check(sqlite3_db_handle(mStatement.get()), sqlite3_bind_int64(mStatement.get(), index, value));
}

void Database::Rows::Bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data(); // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be gone by the time
    // Next runs.
    Check(sqlite3_db_handle(mStatement.get()),
          sqlite3_bind_text64(mStatement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Transaction::Transaction(Database& database) : mDatabase(database) {
    // IMMEDIATE takes the write lock here, so a wait for another writer happens before any work is
    // done rather than at the first write.
    mDatabase.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // After a commit, or when SQLite has already rolled back by itself, autocommit is on again and
    // nothing is left to undo. The result is not checked, since a destructor must not throw.
    if (!sqlite3_get_autocommit(mDatabase.mConnection.get()))
        sqlite3_exec(mDatabase.mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Database(const std::string& path, const char* schema, OnDamage onDamage, Durability durability)
    : mConnection(nullptr, sqlite3_close_v2) {
    try {
        Open(path, schema, durability);
    } catch (const DatabaseError& error) {
        // A failure without damage, such as a locked file, ends here, so a sound file is not moved
        // aside.
        if (!error.IsDamage())
            throw DatabaseError("cannot open " + path + ": " + error.what(), false);
        if (onDamage == OnDamage::Refuse)
            throw DatabaseError(path + " is damaged, and was left as it is: " + error.what(), true);
        // Statements go first: sqlite3_close_v2 puts off the real close while one remains, and the
        // files should be closed before they are renamed.
        mStatements.clear();
        mConnection.reset();
        mSetAsideFile = SetAside(path);
        Open(path, schema, durability);
    }
}

std::optional<std::int64_t> Database::ReadNumber(const std::string& path, const char* sql) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is looked at. The statement below is declared later and is thus finalized before the
    // connection closes.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close_v2);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK || sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(statement, sqlite3_finalize);
    if (sqlite3_step(statement) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(statement, 0);
}

void Database::Open(const std::string& path, const char* schema, Durability durability) {
    CreatePrivateFile(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, so that a throw closes it, and so that the check can read its
    // message.
    mConnection.reset(connection);
    Check(connection, result);
    // Set before the first statement, as the switch to WAL may itself have to wait for a lock.
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    Execute(durability == Durability::PowerFailure ? "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL"
                                                   : "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    // quick_check gives the single row "ok" for a sound file, and with the argument 1 it stops at
    // the first problem.
    if (Rows verdict = Query("PRAGMA quick_check(1)"); !verdict.Next() || verdict.Text(0) != "ok")
        throw DatabaseError("the integrity check found " + verdict.Text(0), true);

    // This must come before the schema is run, so that a newer file is left unchanged.
    if (HasColumnsUnknownTo(schema)) {
        mIsFromNewerVersion = true;
        Execute("PRAGMA query_only = 1");
        return;
    }
    // If a statement of the schema fails, the ones before it are rolled back too.
    Transaction transaction(*this);
    Execute(schema);
    transaction.Commit();
}

// Builds the schema in a temporary database and looks there for each column the file has. With a
// schema of award(id, count) and a file with award(id, count, bonus), "bonus" is not found and the
// answer is true. Tables that the schema lacks are not compared.
bool Database::HasColumnsUnknownTo(const char* schema) {
    // A new file has nothing to compare. This also ends the recursion, since the temporary
    // database below is opened through the same constructor and is empty at this point.
    if (Rows tables = Query("SELECT count(*) FROM sqlite_schema"); !tables.Next() || tables.Int(0) == 0)
        return false;
    Database known("", schema);
    for (auto table = known.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"); table.Next();) {
        for (auto column = Query("SELECT name FROM pragma_table_info(?)", table.Text(0)); column.Next();)
            if (!known.Query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table.Text(0), column.Text(0)).Next())
                return true;
    }
    return false;
}

Database::Rows Database::QueryBound(const char* sql, std::span<const std::variant<std::int64_t, std::string>> values) {
    Rows rows(Prepare(sql));
    // SQLite numbers parameters from 1, hence the increment before each use.
    int index = 0;
    for (const auto& value : values)
        std::visit([&](const auto& each) { rows.Bind(++index, each); }, value);
    return rows;
}

bool Database::IsInTransaction() const {
    return !sqlite3_get_autocommit(mConnection.get());
}

int Database::Changes() const {
    return sqlite3_changes(mConnection.get());
}

void Database::Execute(const char* script) {
    // Runs each statement of the script in turn, whereas Prepare compiles just the first one of
    // its text.
    Check(mConnection.get(), sqlite3_exec(mConnection.get(), script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // The key is the pointer, not the text: a buffer refilled with other SQL would get the
    // statement of its first contents.
    if (const auto known = mStatements.find(sql); known != mStatements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(mConnection.get(), sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    mStatements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

} // namespace vexa

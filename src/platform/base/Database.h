#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace vexa {

/// A failure of SQLite or of the disk under it.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), mIsDamage(isDamage) {}
    /// The file's contents are at fault, rather than the disk or another process.
    bool IsDamage() const { return mIsDamage; }

private:
    bool mIsDamage;
};

/// A SQLite file that only its owner can read and that survives the death of the process at any moment. Values reach
/// a statement only as bound parameters. Every operation throws DatabaseError. For one thread at a time.
class Database {
public:
    /// The rows that a query gives. Two of these must not be open on the same statement at once.
    class Rows {
    public:
        /// Moves to the first or the next row; false when there is none.
        bool Next();
        std::int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;
        int Columns() const;
        bool IsNull(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);
        void Bind(int index, std::integral auto value) { BindInt(index, value); }
        void BindInt(int index, std::int64_t value);
        void Bind(int index, double value);
        void Bind(int index, std::string_view value);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
    };

    /// Undoes everything since its creation unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit() { mDatabase.Run("COMMIT"); }

    private:
        Database& mDatabase;
    };

    /// What opening does with a damaged file.
    enum class OnDamage {
        /// Renames it to "<path>.damaged" and starts an empty one in its place.
        SetAside,
        /// Leaves it as it is, and throws.
        Refuse,
    };
    /// When a commit returns.
    enum class Durability {
        /// Once it is in the log: the death of the process loses nothing, a power failure may lose the last commits.
        Process,
        /// Once it is on the disk, which costs a sync of the log for each commit.
        PowerFailure,
    };

    /// Opens or creates the file and runs `schema` on it. With an empty path, nothing is kept.
    Database(const std::string& path, const char* schema, OnDamage onDamage = OnDamage::SetAside,
             Durability durability = Durability::Process);

    /// The result of one query on a file that may be damaged, read as it is; none if it cannot be read.
    static std::optional<std::int64_t> ReadNumber(const std::string& path, const char* sql);

    /// The file has columns that `schema` does not know, so a newer program wrote it: nothing is changed in it, and
    /// every statement that would change it fails.
    bool IsFromNewerVersion() const { return mIsFromNewerVersion; }

    /// The new name of the damaged file that was found at opening; empty if there was none.
    const std::string& SetAsideFile() const { return mSetAsideFile; }

    /// `sql` must be a literal: its prepared form is kept under its address.
    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// Query with values that are known only at run time: whole numbers and texts.
    Rows QueryBound(const char* sql, std::span<const std::variant<std::int64_t, std::string>> values);

    /// Runs statements that take no values.
    void Execute(const char* script);

    /// Whether a transaction is open.
    bool IsInTransaction() const;

    /// How many rows the last statement inserted, changed or deleted.
    int Changes() const;

private:
    void Open(const std::string& path, const char* schema, Durability durability);
    bool HasColumnsUnknownTo(const char* schema);
    sqlite3_stmt* Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> mStatements;
    std::string mSetAsideFile;
    bool mIsFromNewerVersion = false;
};

} // namespace vexa

#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace vexa {
class Database;
}

namespace vexa::backend {

/// One connection to the backend's database: a SQLite file, or a PostgreSQL server that any number of backend
/// processes share. Values reach a statement only as bound parameters, written `?` or `?N` in its SQL, and `sql` must
/// be a literal: its prepared form is kept under its address. For one thread at a time.
class Store {
public:
    enum class Kind { SQLite, PostgreSQL };
    using Value = std::variant<std::int64_t, std::string>;

    class Rows {
    public:
        virtual ~Rows() = default;
        /// Moves to the first or the next row; false when there is none.
        virtual bool Next() = 0;
        /// A null reads as 0 or as empty.
        virtual std::int64_t Int(int column) const = 0;
        virtual std::string Text(int column) const = 0;
    };

    /// The rows of one query. On PostgreSQL the query is sent at once, and its rows are waited for only when they are
    /// first read, so that queries asked for one after the other take one exchange with the server.
    class Result {
    public:
        explicit Result(std::unique_ptr<Rows> rows) : mRows(std::move(rows)) {}
        bool Next() { return mRows->Next(); }
        std::int64_t Int(int column) const { return mRows->Int(column); }
        std::string Text(int column) const { return mRows->Text(column); }

    private:
        std::unique_ptr<Rows> mRows;
    };

    /// Undoes everything since its creation unless it is committed. One that only `Reads` takes no lock, and each of
    /// its statements sees what was committed when it began.
    class Transaction {
    public:
        enum Mode { Writes, Reads };

        explicit Transaction(Store& store, Mode mode = Writes) : mStore(store), mMode(mode) { mStore.Begin(mMode); }
        ~Transaction() {
            if (!mIsCommitted)
                mStore.Rollback();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        /// Throws for any statement of it that failed.
        void Commit() {
            mStore.Commit(mMode);
            mIsCommitted = true;
        }

    private:
        Store& mStore;
        Mode mMode;
        bool mIsCommitted = false;
    };

    /// A file path, or a PostgreSQL URL ("postgresql://..." or "postgres://..."). The file's schema is run on it.
    static bool IsPostgresUrl(const std::string& address);
    static std::unique_ptr<Store> OpenPostgres(const std::string& url);
    /// Takes over an open SQLite file.
    static std::unique_ptr<Store> OnSqlite(std::unique_ptr<Database> database);

    virtual ~Store() = default;
    virtual Kind GetKind() const = 0;
    /// How often this connection has waited for the server to answer: the cost of a request, beyond the server's work.
    virtual std::int64_t Exchanges() const { return 0; }
    /// Runs statements that take no values, such as a schema.
    virtual void RunScript(const char* script) = 0;

    template <class... Values>
    Result Query(const char* sql, const Values&... values) {
        const std::array<Value, sizeof...(Values)> bound{ToValue(values)...};
        return Result(Execute(sql, bound));
    }

    /// A statement whose rows nobody reads. On PostgreSQL it is sent without waiting: a failure is thrown by a later
    /// read or by the commit.
    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        const std::array<Value, sizeof...(Values)> bound{ToValue(values)...};
        Perform(sql, bound);
    }

protected:
    virtual std::unique_ptr<Rows> Execute(const char* sql, std::span<const Value> values) = 0;
    virtual void Perform(const char* sql, std::span<const Value> values) = 0;
    virtual void Begin(Transaction::Mode mode) = 0;
    virtual void Commit(Transaction::Mode mode) = 0;
    virtual void Rollback() noexcept = 0;

private:
    static Value ToValue(std::integral auto value) { return std::int64_t(value); }
    static Value ToValue(std::string_view value) { return std::string(value); }
};

} // namespace vexa::backend

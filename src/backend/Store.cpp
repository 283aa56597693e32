#include "backend/Store.h"

#include <libpq-fe.h>

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/base/Database.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

class SqliteRows final : public Store::Rows {
public:
    explicit SqliteRows(Database::Rows rows) : mRows(std::move(rows)) {}
    bool Next() override { return mRows.Next(); }
    std::int64_t Int(int column) const override { return mRows.Int(column); }
    std::string Text(int column) const override { return mRows.Text(column); }

private:
    Database::Rows mRows;
};

class SqliteStore final : public Store {
public:
    explicit SqliteStore(std::unique_ptr<Database> database) : mDatabase(std::move(database)) {}

    Kind GetKind() const override { return Kind::SQLite; }
    void RunScript(const char* script) override { mDatabase->Execute(script); }

protected:
    std::unique_ptr<Rows> Execute(const char* sql, std::span<const Value> values) override {
        return std::make_unique<SqliteRows>(mDatabase->QueryBound(sql, values));
    }
    void Perform(const char* sql, std::span<const Value> values) override { mDatabase->QueryBound(sql, values).Next(); }
    // A statement outside a transaction reads a snapshot of its own, beside any writer.
    void Begin(Transaction::Mode mode) override {
        if (mode == Transaction::Writes)
            mDatabase->Run("BEGIN IMMEDIATE");
    }
    void Commit(Transaction::Mode mode) override {
        if (mode == Transaction::Writes)
            mDatabase->Run("COMMIT");
    }
    void Rollback() noexcept override {
        try {
            if (mDatabase->IsInTransaction())
                mDatabase->Run("ROLLBACK");
        } catch (const DatabaseError&) {
            // The connection ends the transaction itself when it cannot go on.
        }
    }

private:
    std::unique_ptr<Database> mDatabase;
};

using PgResult = std::unique_ptr<PGresult, void (*)(PGresult*)>;

/// A statement that was sent, and whose result comes in its turn.
struct Pending {
    PgResult result{nullptr, PQclear};
    bool hasArrived = false;
    /// For a statement being prepared: the name it is kept under, forgotten if it fails.
    const char* preparedSql = nullptr;
    /// The end of a run of statements, which has no result of its own.
    bool isSync = false;
};

class PostgresStore;

class PostgresRows final : public Store::Rows {
public:
    PostgresRows(PostgresStore& store, std::shared_ptr<Pending> pending)
        : mStore(store), mPending(std::move(pending)) {}
    bool Next() override;
    std::int64_t Int(int column) const override {
        return PQgetisnull(Result(), mRow, column) ? 0 : text::ParseInt64(Value(column)).value_or(0);
    }
    std::string Text(int column) const override { return std::string(Value(column)); }

private:
    PGresult* Result() const { return mPending->result.get(); }
    std::string_view Value(int column) const {
        return {PQgetvalue(Result(), mRow, column), size_t(PQgetlength(Result(), mRow, column))};
    }

    PostgresStore& mStore;
    std::shared_ptr<Pending> mPending;
    int mRow = -1;
};

/// The statement with PostgreSQL's parameters: `?N` becomes `$N`, and each bare `?` the next number.
std::string WithNumberedParameters(std::string_view sql) {
    std::string numbered;
    int next = 0;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            numbered += sql[i];
        } else if (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
            numbered += '$';
        } else {
            numbered += fmt::format("${}", ++next);
        }
    }
    return numbered;
}

bool IsSuccess(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// Sends every statement of a request without waiting for the one before (libpq's pipeline), and waits only where
/// rows are read and at the commit: a request takes one exchange with the server for what it reads and one for the
/// commit, however many statements it has.
class PostgresStore final : public Store {
public:
    explicit PostgresStore(const std::string& url) : mConnection(Connect(url), PQfinish) {
        if (PQstatus(mConnection.get()) != CONNECTION_OK)
            throw std::runtime_error("cannot connect to the database: " + LastError());
        // Notices such as "already exists, skipping" are not for the log.
        PQsetNoticeProcessor(
            mConnection.get(), [](void*, const char*) {}, nullptr);
        StartSession();
    }

    Kind GetKind() const override { return Kind::PostgreSQL; }
    std::int64_t Exchanges() const override { return mExchanges; }

    void RunScript(const char* script) override {
        // A script of several statements takes the simple protocol, which a pipeline does not speak.
        Sync();
        PQexitPipelineMode(mConnection.get());
        const PgResult result(PQexec(mConnection.get(), script), PQclear);
        ++mExchanges;
        PQenterPipelineMode(mConnection.get());
        if (!IsSuccess(result.get()))
            throw std::runtime_error(std::string(text::Trim(PQresultErrorMessage(result.get()))));
    }

    /// Waits for the results of everything sent until that one has come.
    void Await(const Pending& pending) {
        if (pending.hasArrived)
            return;
        if (!mIsFlushed) {
            EndRun();
            ++mExchanges;
        }
        while (!pending.hasArrived)
            Receive();
    }

    [[noreturn]] void Fail() const {
        throw std::runtime_error(mFirstError.empty() ? "a statement was not run" : mFirstError);
    }

protected:
    std::unique_ptr<Rows> Execute(const char* sql, std::span<const Value> values) override {
        return std::make_unique<PostgresRows>(*this, Send(sql, values));
    }
    void Perform(const char* sql, std::span<const Value> values) override { Send(sql, values); }

    void Begin(Transaction::Mode mode) override {
        // A server that went away and came back: the statements prepared on the old connection are gone with it.
        // So is one whose results were not all taken, after a failure on the line.
        if (PQstatus(mConnection.get()) != CONNECTION_OK || !mPending.empty()) {
            PQreset(mConnection.get());
            mPrepared.clear();
            mPending.clear();
            mIsFlushed = true;
            mUnsentBytes = 0;
            StartSession();
        }
        mFirstError.clear();
        if (mode == Transaction::Writes)
            Send("BEGIN", {});
    }
    void Commit(Transaction::Mode mode) override {
        if (mode == Transaction::Writes)
            Send("COMMIT", {});
        Sync();
        if (!mFirstError.empty())
            Fail();
    }
    void Rollback() noexcept override {
        try {
            Sync();
            if (PQtransactionStatus(mConnection.get()) != PQTRANS_IDLE) {
                Send("ROLLBACK", {});
                Sync();
            }
        } catch (const std::exception&) {
            // A connection that failed is made anew at the next request.
        }
    }

private:
    static PGconn* Connect(const std::string& url) {
        // A server that stops answering, or a machine that is gone, is noticed within a minute, and its session's
        // locks are let go.
        const char* keys[] = {"dbname",           "keepalives", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", nullptr};
        const char* values[] = {url.c_str(), "1", "20", "5", "4", nullptr};
        return PQconnectdbParams(keys, values, 1);
    }

    /// No request waits long for another's lock, and a session that stopped in a transaction (its process stopped or
    /// lost) gives up its locks within seconds. The game tries again after an error.
    void StartSession() {
        RunScript("SET lock_timeout = '2s'; SET statement_timeout = '10s'; "
                  "SET idle_in_transaction_session_timeout = '5s'");
    }

    /// Sends what is waiting with the end of a run of statements, and does not wait. A sync rather than a mere
    /// flush: while this waits, or if its process stops before it sends the rest, the server sees a session idle in
    /// its transaction, and ends it past the timeout. A session that was sent part of a run counts as busy for as long
    /// as the process is stopped, and holds the player's lock.
    void EndRun() {
        if (PQpipelineSync(mConnection.get()) != 1 || PQflush(mConnection.get()) != 0)
            throw std::runtime_error("the database went away: " + LastError());
        mPending.emplace_back(std::make_shared<Pending>())->isSync = true;
        mIsFlushed = true;
        mUnsentBytes = 0;
    }

    std::string LastError() const { return std::string(text::Trim(PQerrorMessage(mConnection.get()))); }

    std::shared_ptr<Pending> Send(const char* sql, std::span<const Value> values) {
        const std::string* name = nullptr;
        if (*sql != '\0' && std::string_view(sql) != "BEGIN" && std::string_view(sql) != "COMMIT" &&
            std::string_view(sql) != "ROLLBACK")
            name = &Prepare(sql);
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const Value& value : values) {
            texts.push_back(std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                                        : std::get<std::string>(value));
            // The server would end the text at the NUL, and store another text than it acknowledged.
            if (texts.back().find('\0') != std::string::npos)
                throw std::invalid_argument("a text to store holds a NUL");
        }
        std::vector<const char*> pointers;
        std::vector<int> lengths;
        for (const std::string& text : texts) {
            pointers.push_back(text.c_str());
            lengths.push_back(int(text.size()));
            mUnsentBytes += text.size();
        }
        const int sent = name ? PQsendQueryPrepared(mConnection.get(), name->c_str(), int(texts.size()),
                                                    pointers.data(), lengths.data(), nullptr, 0)
                              : PQsendQueryParams(mConnection.get(), sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (sent != 1)
            throw std::runtime_error("cannot send to the database: " + LastError());
        mIsFlushed = false;
        std::shared_ptr<Pending> pending = mPending.emplace_back(std::make_shared<Pending>());
        // The server's answers wait in the socket until they are taken; a request of many statements takes them now
        // and then, so that the server never waits to send while this waits to send it more.
        if (mPending.size() >= kMostWaiting)
            Await(*pending);
        // The client library sends on its own once it holds 8 KiB; a run ends before, so that the server never waits
        // for the rest of one.
        else if (mUnsentBytes >= kMostUnsentBytes)
            EndRun();
        return pending;
    }

    const std::string& Prepare(const char* sql) {
        if (const auto known = mPrepared.find(sql); known != mPrepared.end())
            return known->second;
        std::string name = fmt::format("s{}", mNextName++);
        if (PQsendPrepare(mConnection.get(), name.c_str(), WithNumberedParameters(sql).c_str(), 0, nullptr) != 1)
            throw std::runtime_error("cannot send to the database: " + LastError());
        mIsFlushed = false;
        mPending.emplace_back(std::make_shared<Pending>())->preparedSql = sql;
        return mPrepared.try_emplace(sql, std::move(name)).first->second;
    }

    /// Takes the result of the oldest statement still waiting.
    void Receive() {
        if (mPending.empty())
            throw std::logic_error("no statement is waiting for its result");
        PGresult* first = PQgetResult(mConnection.get());
        if (!first)
            throw std::runtime_error("the database went away: " + LastError());
        const std::shared_ptr<Pending> pending = mPending.front();
        mPending.pop_front();
        if (pending->isSync) {
            // Nothing follows a sync's result; a failure before it is kept in mFirstError.
            const bool isSync = PQresultStatus(first) == PGRES_PIPELINE_SYNC;
            PQclear(first);
            if (!isSync)
                throw std::runtime_error("the database answered out of turn");
            pending->hasArrived = true;
            return;
        }
        // The end of this statement's results.
        while (PGresult* more = PQgetResult(mConnection.get()))
            PQclear(more);
        pending->result.reset(first);
        pending->hasArrived = true;
        if (!IsSuccess(first)) {
            if (mFirstError.empty() && PQresultStatus(first) != PGRES_PIPELINE_ABORTED)
                mFirstError = std::string(text::Trim(PQresultErrorMessage(first)));
            if (pending->preparedSql)
                mPrepared.erase(pending->preparedSql);
        }
    }

    /// Ends the pipeline's run of statements, and takes every result still to come.
    void Sync() {
        if (PQpipelineStatus(mConnection.get()) == PQ_PIPELINE_OFF)
            return;
        if (PQpipelineSync(mConnection.get()) != 1)
            throw std::runtime_error("cannot send to the database: " + LastError());
        ++mExchanges;
        while (!mPending.empty())
            Receive();
        const PgResult end(PQgetResult(mConnection.get()), PQclear);
        if (!end || PQresultStatus(end.get()) != PGRES_PIPELINE_SYNC)
            throw std::runtime_error("the database went away: " + LastError());
        mIsFlushed = true;
        mUnsentBytes = 0;
    }

    static constexpr size_t kMostWaiting = 256;
    static constexpr size_t kMostUnsentBytes = 4096;

    std::unique_ptr<PGconn, void (*)(PGconn*)> mConnection;
    std::map<const char*, std::string> mPrepared;
    int mNextName = 0;
    std::deque<std::shared_ptr<Pending>> mPending;
    bool mIsFlushed = true;
    /// The values sent since the last run of statements ended.
    size_t mUnsentBytes = 0;
    /// Of the statements since the transaction began.
    std::string mFirstError;
    std::int64_t mExchanges = 0;
};

bool PostgresRows::Next() {
    mStore.Await(*mPending);
    if (!IsSuccess(Result()))
        mStore.Fail();
    return ++mRow < PQntuples(Result());
}

} // namespace

bool Store::IsPostgresUrl(const std::string& address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::unique_ptr<Store> Store::OpenPostgres(const std::string& url) {
    return std::make_unique<PostgresStore>(url);
}

std::unique_ptr<Store> Store::OnSqlite(std::unique_ptr<Database> database) {
    return std::make_unique<SqliteStore>(std::move(database));
}

} // namespace vexa::backend

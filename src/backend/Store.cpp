#include "backend/Store.h"

#include <libpq-fe.h>

#include <map>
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
    int Changes() const override { return mDatabase->Changes(); }
    void RunScript(const char* script) override { mDatabase->Execute(script); }

protected:
    std::unique_ptr<Rows> Execute(const char* sql, std::span<const Value> values) override {
        return std::make_unique<SqliteRows>(mDatabase->QueryBound(sql, values));
    }
    void Begin() override { mDatabase->Run("BEGIN IMMEDIATE"); }
    void Commit() override { mDatabase->Run("COMMIT"); }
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

class PostgresRows final : public Store::Rows {
public:
    explicit PostgresRows(PgResult result) : mResult(std::move(result)) {}
    bool Next() override { return ++mRow < PQntuples(mResult.get()); }
    std::int64_t Int(int column) const override {
        return PQgetisnull(mResult.get(), mRow, column) ? 0 : text::ParseInt64(Value(column)).value_or(0);
    }
    std::string Text(int column) const override { return std::string(Value(column)); }

private:
    std::string_view Value(int column) const {
        return {PQgetvalue(mResult.get(), mRow, column), size_t(PQgetlength(mResult.get(), mRow, column))};
    }

    PgResult mResult;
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

class PostgresStore final : public Store {
public:
    explicit PostgresStore(const std::string& url) : mConnection(PQconnectdb(url.c_str()), PQfinish) {
        if (PQstatus(mConnection.get()) != CONNECTION_OK)
            throw std::runtime_error("cannot connect to the database: " + LastError());
        // Notices such as "already exists, skipping" are not for the log.
        PQsetNoticeProcessor(
            mConnection.get(), [](void*, const char*) {}, nullptr);
    }

    Kind GetKind() const override { return Kind::PostgreSQL; }
    int Changes() const override { return mChanges; }
    void RunScript(const char* script) override { Check(PgResult(PQexec(mConnection.get(), script), PQclear)); }

protected:
    std::unique_ptr<Rows> Execute(const char* sql, std::span<const Value> values) override {
        const std::string& name = Prepare(sql);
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
        }
        PgResult result(PQexecPrepared(mConnection.get(), name.c_str(), int(texts.size()), pointers.data(),
                                       lengths.data(), nullptr, 0),
                        PQclear);
        Check(result);
        const char* changed = PQcmdTuples(result.get());
        mChanges = *changed ? std::atoi(changed) : 0;
        return std::make_unique<PostgresRows>(std::move(result));
    }

    void Begin() override {
        // A server that went away and came back: the statements prepared on the old connection are gone with it.
        if (PQstatus(mConnection.get()) != CONNECTION_OK) {
            PQreset(mConnection.get());
            mPrepared.clear();
        }
        RunScript("BEGIN");
    }
    void Commit() override { RunScript("COMMIT"); }
    void Rollback() noexcept override {
        if (PQtransactionStatus(mConnection.get()) != PQTRANS_IDLE)
            PQclear(PQexec(mConnection.get(), "ROLLBACK"));
    }

private:
    std::string LastError() const { return std::string(text::Trim(PQerrorMessage(mConnection.get()))); }

    void Check(const PgResult& result) const {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(std::string(text::Trim(PQresultErrorMessage(result.get()))));
    }

    const std::string& Prepare(const char* sql) {
        if (const auto known = mPrepared.find(sql); known != mPrepared.end())
            return known->second;
        std::string name = fmt::format("s{}", mPrepared.size());
        Check(PgResult(PQprepare(mConnection.get(), name.c_str(), WithNumberedParameters(sql).c_str(), 0, nullptr),
                       PQclear));
        return mPrepared.try_emplace(sql, std::move(name)).first->second;
    }

    std::unique_ptr<PGconn, void (*)(PGconn*)> mConnection;
    std::map<const char*, std::string> mPrepared;
    int mChanges = 0;
};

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

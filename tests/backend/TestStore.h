#pragma once

#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <unistd.h>

#include "backend/Store.h"

namespace vexa::backend {

enum class StoreKind { SQLite, PostgreSQL };

/// Where a test keeps its data: nowhere, or in a schema of its own on the PostgreSQL server that scripts/test starts
/// and names in VEXA_TEST_POSTGRES.
class TestStore {
public:
    explicit TestStore(StoreKind kind) {
        const char* server = std::getenv("VEXA_TEST_POSTGRES");
        if (kind != StoreKind::PostgreSQL || !server || !*server)
            return;
        static int count = 0;
        mSchema = fmt::format("test_{}_{}", getpid(), ++count);
        mServer = server;
        Store::OpenPostgres(mServer)->RunScript(fmt::format("CREATE SCHEMA {}", mSchema).c_str());
        mAddress = fmt::format("{}{}options=-csearch_path%3D{}", mServer,
                               mServer.find('?') == std::string::npos ? "?" : "&", mSchema);
    }
    ~TestStore() {
        if (!mSchema.empty())
            Store::OpenPostgres(mServer)->RunScript(fmt::format("DROP SCHEMA {} CASCADE", mSchema).c_str());
    }
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    /// Empty when a PostgreSQL case has no server, and is skipped.
    const std::string& Address() const { return mAddress; }
    bool IsMissing(StoreKind kind) const { return kind == StoreKind::PostgreSQL && mSchema.empty(); }

private:
    std::string mServer;
    std::string mSchema;
    std::string mAddress;
};

} // namespace vexa::backend

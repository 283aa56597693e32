#include "platform/engine/PrefsFile.h"

#include <filesystem>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace vexa {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr std::chrono::seconds kRetryDelay{1};

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(row, column))) : "";
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return float(sqlite3_column_double(row, column));
    default:
        return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), int(value.size()), SQLITE_STATIC);
}

/// Renames the file and its journal to a name that is still free, and answers that name.
std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    std::filesystem::rename(path, aside);
    std::error_code mayBeAbsent;
    std::filesystem::rename(path + "-wal", aside + "-wal", mayBeAbsent);
    return aside;
}

} // namespace

PrefsFile::PrefsFile(const std::string& path, Prefs::Values& values) : mDatabase(nullptr, sqlite3_close) {
    int status = Load(path, values);
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        mDatabase.reset();
        Log::Warning("the settings store is damaged and was set aside as {}", SetAside(path));
        status = Load(path, values);
    }
    if (status != SQLITE_OK)
        throw std::runtime_error(fmt::format("cannot open {}: {}", path, sqlite3_errstr(status)));
    mWriter = std::thread(&PrefsFile::RunWriter, this);
}

PrefsFile::~PrefsFile() {
    {
        const std::lock_guard lock(mPendingMutex);
        mStopping = true;
    }
    mWake.notify_one();
    mWriter.join();
    Flush();
}

int PrefsFile::Load(const std::string& path, Prefs::Values& values) {
    // Made here so that only its owner can read it; SQLite gives its journal the same rights.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return SQLITE_CANTOPEN;
    close(file);

    sqlite3* database = nullptr;
    int status = sqlite3_open(path.c_str(), &database);
    mDatabase.reset(database);
    if (status == SQLITE_OK)
        status = Execute(database,
                         "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    if (status != SQLITE_OK)
        return status;

    const Statement rows = Prepare(database, "SELECT key, value FROM prefs");
    if (!rows)
        return sqlite3_errcode(database);
    values.clear();
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

void PrefsFile::Commit() {
    if (mStaged.empty())
        return;
    const std::lock_guard lock(mPendingMutex);
    mStaged.merge(mPending); // Where both have a key, the newer value stays.
    mPending = std::exchange(mStaged, {});
    mWake.notify_one();
}

bool PrefsFile::Flush() {
    Commit();
    return WritePending();
}

bool PrefsFile::WritePending() {
    const std::lock_guard writing(mWriteMutex);
    std::unique_lock lock(mPendingMutex);
    Changes changes = std::exchange(mPending, {});
    lock.unlock();
    const bool written = changes.empty() || Write(changes);
    lock.lock();
    if (!written)
        mPending.merge(changes);
    mFailing = !written;
    return written;
}

bool PrefsFile::Write(const Changes& changes) {
    sqlite3* database = mDatabase.get();
    const Statement put = Prepare(database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    const Statement remove = Prepare(database, "DELETE FROM prefs WHERE key = ?");
    bool ok = put && remove && Execute(database, "BEGIN") == SQLITE_OK;
    for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
        sqlite3_stmt* statement = change->second ? put.get() : remove.get();
        Bind(statement, 1, change->first);
        if (change->second)
            std::visit([statement](const auto& value) { Bind(statement, 2, value); }, *change->second);
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    if (ok && Execute(database, "COMMIT") == SQLITE_OK)
        return true;
    if (!mFailing)
        Log::Error("cannot write the settings store: {}", sqlite3_errmsg(database));
    Execute(database, "ROLLBACK");
    return false;
}

void PrefsFile::RunWriter() {
    std::unique_lock lock(mPendingMutex);
    while (true) {
        mWake.wait(lock, [this] { return mStopping || !mPending.empty(); });
        if (mStopping)
            return;
        lock.unlock();
        const bool written = WritePending();
        lock.lock();
        if (!written)
            mWake.wait_for(lock, kRetryDelay, [this] { return mStopping; });
    }
}

} // namespace vexa

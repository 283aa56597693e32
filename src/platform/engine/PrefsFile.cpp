/*
 * Loads a SQLite table into the caller's map, then writes changes back in batches. A change goes
 * from mStaged, which takes no lock, to mPending under mPendingMutex, and from there into one
 * transaction. Commit writes on the calling thread; the writer thread takes over what failed.
 * Where both mutexes are held, mWriteMutex is taken first.
 */
#include "platform/engine/PrefsFile.h"

#include "platform/base/Log.h"

namespace vexa {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)";

Prefs::Value ValueOf(const std::string& type, const Database::Rows& row, int column) {
    if (type == "integer")
        return int(row.Int(column));
    if (type == "real")
        return float(row.Real(column));
    return row.Text(column);
}

} // namespace

PrefsFile::PrefsFile(const std::string& path, Prefs::Values& values) : mDatabase(path, kSchema) {
    if (!mDatabase.SetAsideFile().empty())
        Log::Warning("the settings store is damaged and was set aside as {}", mDatabase.SetAsideFile());
    if (IsFromNewerVersion())
        Log::Warning("the settings store {} comes from a newer version of the game, and is only read", path);
    // Values set before the file was opened are dropped, not merged.
    values.clear();
    for (auto row = mDatabase.Query("SELECT key, typeof(value), value FROM prefs"); row.Next();)
        values[row.Text(0)] = ValueOf(row.Text(1), row, 2);
    mWriter = std::thread(&PrefsFile::RunWriter, this);
}

PrefsFile::~PrefsFile() {
    {
        const std::lock_guard lock(mPendingMutex);
        mStopping = true;
    }
    mWake.notify_one();
    mWriter.join();
    // One last try, now that the writer is gone.
    Flush();
}

void PrefsFile::Commit() {
    if (mStaged.empty())
        return;
    {
        const std::lock_guard lock(mPendingMutex);
        mStaged.merge(mPending); // Where both have a key, the newer value stays.
        mPending = std::exchange(mStaged, {});
    }
    // Written before the frame is shown, as the record is; what the disk refuses the writer tries again.
    if (!WritePending())
        mWake.notify_one();
}

bool PrefsFile::Flush() {
    Commit();
    return WritePending();
}

bool PrefsFile::WritePending() {
    const std::lock_guard writing(mWriteMutex);
    std::unique_lock lock(mPendingMutex);
    // Taken out, so that mPendingMutex is free during the slow write.
    Changes changes = std::exchange(mPending, {});
    lock.unlock();
    const bool written = changes.empty() || Write(changes);
    lock.lock();
    // Puts back only keys without a newer change: a failed a=1 does not replace a pending a=2.
    if (!written)
        mPending.merge(changes);
    mFailing = !written;
    return written;
}

bool PrefsFile::Write(const Changes& changes) try {
    // Answers true so that the batch is dropped instead of being tried again forever.
    if (IsFromNewerVersion())
        return true;
    Database::Transaction transaction(mDatabase);
    for (const auto& change : changes) {
        const auto put = [&](const auto& value) {
            mDatabase.Run("REPLACE INTO prefs VALUES (?, ?)", change.first, value);
        };
        if (change.second)
            std::visit(put, *change.second);
        else
            mDatabase.Run("DELETE FROM prefs WHERE key = ?", change.first);
    }
    transaction.Commit();
    return true;
} catch (const DatabaseError& error) {
    // Logs only the first of a row of failures; mFailing is guarded by mWriteMutex.
    if (!mFailing)
        Log::Error("cannot write the settings store: {}", error.what());
    return false;
}

void PrefsFile::RunWriter() {
    std::unique_lock lock(mPendingMutex);
    while (true) {
        mWake.wait(lock, [this] { return mStopping || !mPending.empty(); });
        if (mStopping)
            return;
        // WritePending locks this mutex itself.
        lock.unlock();
        const bool written = WritePending();
        lock.lock();
        // New changes do not cut the delay short; only stopping does.
        if (!written)
            mWake.wait_for(lock, kRetryDelay, [this] { return mStopping; });
    }
}

} // namespace vexa

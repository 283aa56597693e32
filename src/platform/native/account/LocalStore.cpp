/*
 * Keeps the player's record, journal and outbox in a SQLite file and gathers changes in memory
 * until `Commit`. The constructor's thread runs `Load` and posts the contents to the main queue;
 * the staging methods only add to `mStaged`, which `Write` later puts on disk as one batch. One
 * mutex covers both the database and the staged changes. When the file cannot be used, `mDatabase`
 * stays empty and commits discard their changes while still answering true.
 */
#include "platform/native/account/LocalStore.h"

#include <utility>

namespace vexa::native {
namespace {

constexpr int kRecordsKeptAside = 8;

// The check on `id` holds `record` to a single row, which `REPLACE` overwrites. Ids in the journal
// and the outbox must be unique: a repeated one fails the insert and with it the whole batch.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS record (
        id INTEGER PRIMARY KEY CHECK (id = 1), text TEXT, origin TEXT, revision INTEGER, writer TEXT, unsent INTEGER);
    CREATE TABLE IF NOT EXISTS journal (position INTEGER PRIMARY KEY, id TEXT UNIQUE, key TEXT, body TEXT);
    CREATE TABLE IF NOT EXISTS outbox (position INTEGER PRIMARY KEY, id TEXT UNIQUE, endpoint TEXT, body TEXT);
    CREATE TABLE IF NOT EXISTS set_aside (position INTEGER PRIMARY KEY, text TEXT);
)";

} // namespace

// The work token is taken before the thread starts and released after the contents are posted, so
// once `WaitForWork` returns, the result has already been handed to the main queue.
LocalStore::LocalStore(std::string path, std::function<void(Contents)> onLoaded)
    : mPath(std::move(path)),
      mLoader([this, onLoaded = std::move(onLoaded), loading = Core::Get().BeginWork()]() mutable {
          Core::Get().Post(Core::kMainQueue, [onLoaded, contents = Load()] { onLoaded(contents); });
          loading.reset();
      }) {}

// The join must come first. A commit that got the lock before `Load` had opened the file would
// find no database and drop the staged changes.
LocalStore::~LocalStore() {
    mLoader.join();
    Commit();
}

void LocalStore::Save(const RecordCopy& record) {
    const std::scoped_lock lock(mMutex);
    // The latest record replaces one staged earlier, whereas the other changes pile up in order.
    mStaged.record = record;
}

void LocalStore::Append(const Action& action) {
    const std::scoped_lock lock(mMutex);
    mStaged.appended.push_back(action);
}

void LocalStore::Remove(const std::string& actionId) {
    const std::scoped_lock lock(mMutex);
    mStaged.removed.push_back(actionId);
}

void LocalStore::Post(const Action& request) {
    const std::scoped_lock lock(mMutex);
    mStaged.posted.push_back(request);
}

void LocalStore::Deliver(const std::string& requestId) {
    const std::scoped_lock lock(mMutex);
    mStaged.delivered.push_back(requestId);
}

void LocalStore::SetAside(const std::string& text) {
    const std::scoped_lock lock(mMutex);
    mStaged.setAside.push_back(text);
}

bool LocalStore::Commit() {
    const std::scoped_lock lock(mMutex);
    if (mStaged.IsEmpty())
        return true;
    // Without a file, as when it comes from a newer version, the changes live in memory only.
    if (!mDatabase) {
        mStaged = {};
        return true;
    }
    if (!Write(mStaged))
        return false;
    mStaged = {};
    return true;
}

LocalStore::Contents LocalStore::Load() {
    // Held for the whole load, so staging or committing from another thread waits until the file
    // has been read.
    const std::scoped_lock lock(mMutex);
    Contents contents;
    try {
        mDatabase.emplace(mPath, kSchema);
        if (!mDatabase->SetAsideFile().empty())
            Core::Get().Report("x9_account", "incident=damaged_copy");
        if (mDatabase->IsFromNewerVersion()) {
            // A newer game's copy: nothing may be written over it, and this one cannot tell what it holds.
            Core::Get().Report("x9_account", "incident=newer_copy");
            mDatabase.reset();
            Core::Log("ab", "playing without a local copy: " + mPath + " comes from a newer version");
            return contents;
        }
        if (auto row = mDatabase->Query("SELECT text, origin, revision, writer, unsent FROM record"); row.Next())
            contents.record = {row.Text(0), row.Text(1), row.Int(2), row.Text(3), row.Int(4) != 0};
        for (auto row = mDatabase->Query("SELECT id, key, body FROM journal ORDER BY position"); row.Next();)
            contents.journal.push_back({row.Text(0), row.Text(1), row.Text(2)});
        for (auto row = mDatabase->Query("SELECT id, endpoint, body FROM outbox ORDER BY position"); row.Next();)
            contents.outbox.push_back({row.Text(0), row.Text(1), row.Text(2)});
    } catch (const DatabaseError& error) {
        // What could not be read must not be written over either.
        mDatabase.reset();
        Core::Log("ab", "playing without a local copy: " + std::string(error.what()));
    }
    // After a read error this holds what was read before it, for example the record without its
    // journal.
    return contents;
}

bool LocalStore::Write(const Changes& batch) {
    try {
        Database::Transaction transaction(*mDatabase);
        for (const std::string& text : batch.setAside) {
            mDatabase->Run("INSERT INTO set_aside (text) VALUES (?)", text);
            // `position` is the rowid, so inserting position 11 deletes everything up to 11 - 8 =
            // 3 and leaves positions 4 to 11.
            mDatabase->Run("DELETE FROM set_aside WHERE position <= last_insert_rowid() - ?", kRecordsKeptAside);
        }
        if (const auto& record = batch.record)
            mDatabase->Run("REPLACE INTO record VALUES (1, ?, ?, ?, ?, ?)", record->text, record->origin,
                           record->revision, record->writer, record->isUnsent);
        // Insertions come before deletions, here and for the outbox. An action both appended and
        // removed since the last commit is then written and deleted again; the other way round it
        // would stay in the journal.
        for (const Action& action : batch.appended)
            mDatabase->Run("INSERT INTO journal (id, key, body) VALUES (?, ?, ?)", action.id, action.key, action.body);
        for (const std::string& id : batch.removed)
            mDatabase->Run("DELETE FROM journal WHERE id = ?", id);
        for (const Action& request : batch.posted)
            mDatabase->Run("INSERT INTO outbox (id, endpoint, body) VALUES (?, ?, ?)", request.id, request.key,
                           request.body);
        for (const std::string& id : batch.delivered)
            mDatabase->Run("DELETE FROM outbox WHERE id = ?", id);
        transaction.Commit();
        mIsFailing = false;
    } catch (const DatabaseError& error) {
        // Logs the first failure of a series only; a successful batch resets the flag.
        if (!std::exchange(mIsFailing, true))
            Core::Log("ab", "cannot write " + mPath + ", will keep trying: " + error.what());
    }
    return !mIsFailing;
}

} // namespace vexa::native

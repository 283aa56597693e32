#include "platform/native/account/LocalStore.h"

#include <utility>

namespace vexa::native {
namespace {

constexpr std::chrono::milliseconds kGatherTime{250};
constexpr int kRecordsKeptAside = 8;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS record (
        id INTEGER PRIMARY KEY CHECK (id = 1), text TEXT, origin TEXT, revision INTEGER, writer TEXT, unsent INTEGER);
    CREATE TABLE IF NOT EXISTS journal (position INTEGER PRIMARY KEY, id TEXT UNIQUE, key TEXT, body TEXT);
    CREATE TABLE IF NOT EXISTS set_aside (position INTEGER PRIMARY KEY, text TEXT);
)";

template <class T>
void MoveToEnd(std::vector<T>& from, std::vector<T>& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

LocalStore::LocalStore(std::string path, std::function<void(Contents)> onLoaded)
    : mPath(std::move(path)), mThread([this, onLoaded = std::move(onLoaded),
                                       loading = Core::Get().BeginWork()](const std::stop_token& stop) mutable {
          Core::Get().Post(Core::kMainQueue, [onLoaded, contents = Load()] { onLoaded(contents); });
          loading.reset();
          WriteUntilStopped(stop);
      }) {}

template <class Change>
void LocalStore::Queue(Change change) {
    const std::scoped_lock lock(mMutex);
    const bool wasEmpty = mQueued.IsEmpty();
    change();
    if (wasEmpty)
        mChanged.notify_one();
}

void LocalStore::Save(const RecordCopy& record) {
    Queue([&] { mQueued.record = record; });
}

void LocalStore::Append(const Action& action) {
    Queue([&] { mQueued.appended.push_back(action); });
}

void LocalStore::Remove(const std::string& actionId) {
    Queue([&] { mQueued.removed.push_back(actionId); });
}

void LocalStore::SetAside(const std::string& text) {
    Queue([&] { mQueued.setAside.push_back(text); });
}

LocalStore::Contents LocalStore::Load() {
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
    } catch (const DatabaseError& error) {
        // What could not be read must not be written over either.
        mDatabase.reset();
        Core::Log("ab", "playing without a local copy: " + std::string(error.what()));
    }
    return contents;
}

void LocalStore::WriteUntilStopped(const std::stop_token& stop) {
    Changes batch;
    for (bool isLast = false; !isLast;) {
        isLast = stop.stop_requested();
        Gather(batch, stop);
        if (!mDatabase || batch.IsEmpty() || Write(batch))
            batch = {};
    }
}

void LocalStore::Gather(Changes& batch, const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, stop, [&] { return !mQueued.IsEmpty() || !batch.IsEmpty(); });
    mChanged.wait_for(lock, stop, kGatherTime, [] { return false; });

    Changes queued = std::exchange(mQueued, {});
    if (queued.record)
        batch.record = std::move(queued.record);
    MoveToEnd(queued.appended, batch.appended);
    MoveToEnd(queued.removed, batch.removed);
    MoveToEnd(queued.setAside, batch.setAside);
}

bool LocalStore::Write(const Changes& batch) {
    try {
        Database::Transaction transaction(*mDatabase);
        for (const std::string& text : batch.setAside) {
            mDatabase->Run("INSERT INTO set_aside (text) VALUES (?)", text);
            mDatabase->Run("DELETE FROM set_aside WHERE position <= last_insert_rowid() - ?", kRecordsKeptAside);
        }
        if (const auto& record = batch.record)
            mDatabase->Run("REPLACE INTO record VALUES (1, ?, ?, ?, ?, ?)", record->text, record->origin,
                           record->revision, record->writer, record->isUnsent);
        for (const Action& action : batch.appended)
            mDatabase->Run("INSERT INTO journal (id, key, body) VALUES (?, ?, ?)", action.id, action.key, action.body);
        for (const std::string& id : batch.removed)
            mDatabase->Run("DELETE FROM journal WHERE id = ?", id);
        transaction.Commit();
        mIsFailing = false;
    } catch (const DatabaseError& error) {
        if (!std::exchange(mIsFailing, true))
            Core::Log("ab", "cannot write " + mPath + ", will keep trying: " + error.what());
    }
    return !mIsFailing;
}

} // namespace vexa::native

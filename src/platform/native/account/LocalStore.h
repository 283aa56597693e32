#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/Database.h"
#include "platform/native/core/Core.h"

namespace vexa::native {

/// A player record and its place in the account's history.
struct RecordCopy {
    /// Empty when there is no record.
    std::string text;
    /// Names the account on one particular backend; revisions of different origins cannot be compared.
    std::string origin;
    /// The backend's revision that this copy builds on.
    std::int64_t revision = 0;
    /// Names the login that wrote it.
    std::string writer;
    /// It has changes that the backend has not confirmed.
    bool isUnsent = false;
};

/// One entry of the journal, or of the outbox. The backend tells a repeat by its id.
struct Action {
    std::string id;
    /// The journal's key, or the outbox's endpoint.
    std::string key;
    std::string body;
};

/// The copy of the record, the unsent journal and the outbox on disk. It is read by a thread of its own; changes are
/// staged and then written by `Commit`, all of them in one transaction, on the caller's thread. In SQLite's
/// write-ahead mode a commit survives a killed process without waiting for the disk.
class LocalStore {
public:
    struct Contents {
        RecordCopy record;
        std::deque<Action> journal;
        std::deque<Action> outbox;
    };

    /// Calls `onLoaded` from the core's main queue; with nothing in the contents if the file is new or was damaged.
    LocalStore(std::string path, std::function<void(Contents)> onLoaded);
    /// Commits what is staged.
    ~LocalStore();

    void Save(const RecordCopy& record);
    void Append(const Action& action);
    void Remove(const std::string& actionId);
    void Post(const Action& request);
    void Deliver(const std::string& requestId);
    /// Keeps a record that is about to be replaced, so that it could be recovered by hand.
    void SetAside(const std::string& text);

    /// Writes every staged change in one transaction. What cannot be written stays staged for the next commit, and
    /// the answer is false.
    bool Commit();

private:
    struct Changes {
        std::optional<RecordCopy> record;
        std::vector<Action> appended;
        std::vector<std::string> removed;
        std::vector<Action> posted;
        std::vector<std::string> delivered;
        std::vector<std::string> setAside;

        bool IsEmpty() const {
            return !record && appended.empty() && removed.empty() && posted.empty() && delivered.empty() &&
                   setAside.empty();
        }
    };

    Contents Load();
    bool Write(const Changes& batch);

    const std::string mPath;
    /// Guards the database and the staged changes, which the loading thread and the game's share.
    std::mutex mMutex;
    std::optional<Database> mDatabase;
    bool mIsFailing = false;
    Changes mStaged;
    std::jthread mLoader;
};

} // namespace vexa::native

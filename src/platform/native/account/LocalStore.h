#pragma once

#include <cstdint>
#include <deque>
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

/// One entry of the journal. The backend tells a repeat by its id.
struct Action {
    std::string id;
    std::string key;
    std::string body;
};

/// The copy of the record and the unsent journal on disk. All reading and writing is done by a thread of its own, which
/// gathers the changes of a quarter of a second into one transaction.
class LocalStore {
public:
    struct Contents {
        RecordCopy record;
        std::deque<Action> journal;
    };

    /// Calls `onLoaded` from the core's main queue; with nothing in the contents if the file is new or was damaged.
    LocalStore(std::string path, std::function<void(Contents)> onLoaded);

    void Save(const RecordCopy& record);
    void Append(const Action& action);
    void Remove(const std::string& actionId);
    /// Keeps a record that is about to be replaced, so that it could be recovered by hand.
    void SetAside(const std::string& text);

private:
    struct Changes {
        std::optional<RecordCopy> record;
        std::vector<Action> appended;
        std::vector<std::string> removed;
        std::vector<std::string> setAside;

        bool IsEmpty() const { return !record && appended.empty() && removed.empty() && setAside.empty(); }
    };

    Contents Load();
    void WriteUntilStopped(const std::stop_token& stop);
    /// Moves the queued changes to the end of `batch`, after a wait for more that ends early at a stop.
    void Gather(Changes& batch, const std::stop_token& stop);
    bool Write(const Changes& batch);
    template <class Change>
    void Queue(Change change);

    const std::string mPath;
    std::optional<Database> mDatabase;
    bool mIsFailing = false;
    std::mutex mMutex;
    std::condition_variable_any mChanged;
    Changes mQueued;
    std::jthread mThread;
};

} // namespace vexa::native

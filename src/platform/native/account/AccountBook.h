#pragma once

#include "platform/native/account/BackendLink.h"
#include "platform/native/account/LocalStore.h"

namespace vexa::native {

/// The player's record, the journal of actions and the outbox of requests. Changes are staged at once and go to the
/// disk together at the next `Commit`; the record and the journal go to the backend about once a second and stay
/// marked as unsent until the backend confirms them. The outbox is the game's to send: an entry stays until the game
/// reports it delivered. It lives on the game's thread; a commit waits only for the write-ahead log.
class AccountBook {
public:
    /// Turns the game's form of a record into the backend's; none when that is not possible now.
    using Converter = std::function<std::optional<std::string>(const std::string&)>;
    using OutOfSyncHandler = std::function<void(int code, const std::string& token)>;

    explicit AccountBook(BackendLink& link) : mLink(link) {}

    void SetConverter(Converter toBackendForm) { mToBackendForm = std::move(toBackendForm); }
    void SetOutOfSyncHandler(OutOfSyncHandler handler) { mOnOutOfSync = std::move(handler); }

    /// Reads the local copy, unless that has been done, and then calls `onOpen`.
    void Open(const Core::Task& onOpen);
    /// After a login: keeps the local record or the backend's, whichever is ahead, and starts syncing.
    void Reconcile(const RecordCopy& remote, bool discardLocal);

    const std::string& Record() const { return mRecord.text; }
    /// Both fail until the local copy has been read.
    bool Save(std::string text);
    bool Append(std::string key, std::string body);

    /// Adds a request for an endpoint to the outbox, and answers the id that it is known by: a text of the device's
    /// own that the backend tells a repeat by. Empty until the local copy has been read.
    std::string Post(std::string endpoint, std::string body);
    /// The requests not yet delivered, oldest first.
    const std::deque<Action>& Outbox() const { return mOutbox; }
    /// The backend has answered that request: it leaves the outbox.
    void Deliver(const std::string& requestId);
    /// Writes every change since the last commit in one transaction; false when the disk refused it, and then they are
    /// tried again at the next.
    bool Commit();

    void SetRunning(bool isRunning);
    void SyncSoon() { mTicksToWait = 0; }
    bool IsOutOfSync() const { return mIsOutOfSync; }
    void ClearOutOfSync() { mIsOutOfSync = false; }
    void Tick();

private:
    /// What one request carried.
    struct Batch {
        std::vector<std::string> actionIds;
        /// Which save of the record it carried, if any.
        std::optional<std::int64_t> save;
    };

    bool IsAheadOf(const RecordCopy& remote) const;
    void Sync();
    void OnSynced(const Batch& batch, const BackendLink::Reply& reply);
    void Confirm(const Batch& batch, const Json& revision);

    BackendLink& mLink;
    Converter mToBackendForm;
    OutOfSyncHandler mOnOutOfSync;
    std::optional<LocalStore> mStore;
    /// The store's callback may outlive this object in the core's queue.
    std::shared_ptr<bool> mIsOpen = std::make_shared<bool>(false);

    RecordCopy mRecord;
    std::deque<Action> mJournal;
    std::deque<Action> mOutbox;
    /// Counts the changes of the record, and tells the backend which of a writer's saves a sync carries.
    std::int64_t mSaves = 0;
    /// The record's writer was made by this object's login rather than read from the disk.
    bool mMadeTheWriter = false;

    bool mIsRunning = false;
    bool mIsOutOfSync = false;
    bool mWasPaused = false;
    int mRequestsInFlight = 0;
    int mTicksToWait = 0;
    int mFailuresInARow = 0;
};

} // namespace vexa::native

/*
 * Keeps the player's data in memory, stages its changes in a local store and sends the unsent ones
 * to the backend in batches. Open must finish before changes are accepted; Reconcile then settles
 * which record survives a login and turns syncing on. From there Tick decides when Sync builds a
 * batch, and OnSynced takes the reply, sets the next wait and lets Confirm strike off what that
 * batch carried. A lasting refusal puts the book out of sync, which stops sending until it is
 * cleared.
 */
#include "platform/native/account/AccountBook.h"

#include <algorithm>
#include <random>
#include <utility>

#include <fmt/core.h>

namespace vexa::native {
namespace {

/// A tick is a frame, so this is about a second. Counting ticks keeps simulated runs repeatable.
constexpr int kTicksBetweenSyncs = 60;
/// The wait doubles with each failure, this many times at most.
constexpr int kMaxDoublings = 3;
constexpr size_t kMaxBatchActions = 200;
constexpr size_t kMaxBatchBytes = 512 << 10;

std::string RandomId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

// These failures may pass by themselves; other codes put the book out of sync.
bool IsWorthRetrying(int code) {
    return code == BackendLink::kHttpError || code == BackendLink::kHttpJsonError || code == BackendLink::kServerError;
}

} // namespace

void AccountBook::Open(const Core::Task& onOpen) {
    if (*mIsOpen) {
        onOpen();
        return;
    }
    const Core& core = Core::Get();
    mStore.emplace(core.DataFolder().empty() ? "" : core.DataFolder() + "/" + core.GameName() + "-account.db",
                   [this, alive = std::weak_ptr(mIsOpen), onOpen](LocalStore::Contents contents) {
                       // Tested before this object is touched, since the book may be gone by the
                       // time the contents arrive.
                       if (alive.expired())
                           return;
                       mRecord = std::move(contents.record);
                       mJournal = std::move(contents.journal);
                       mOutbox = std::move(contents.outbox);
                       *mIsOpen = true;
                       onOpen();
                   });
}

bool AccountBook::IsAheadOf(const RecordCopy& remote) const {
    if (mRecord.text.empty())
        return false;
    // A backend that is new, or has lost its newest data, gets the record back from us.
    if (remote.revision == 0 || (mRecord.origin == remote.origin && mRecord.revision > remote.revision))
        return true;
    // The backend took our last sync but the reply never came: we hold revision 7, it holds 8, and
    // the writer is the same. Unsent local changes build on that revision, so the local record
    // wins.
    const bool onlyMissedConfirmation = mRecord.writer == remote.writer && mRecord.revision + 1 == remote.revision;
    return mRecord.isUnsent && mRecord.origin == remote.origin &&
           (mRecord.revision == remote.revision || onlyMissedConfirmation);
}

void AccountBook::Reconcile(const RecordCopy& remote, bool discardLocal) {
    const bool keepLocal = !discardLocal && IsAheadOf(remote);
    if (!keepLocal && !mRecord.text.empty() && mRecord.text != remote.text)
        mStore->SetAside(mRecord.text);

    // Kept text is marked unsent and moved onto the backend's revision, so a later tick sends it.
    // The fresh writer id sets this login's saves apart from earlier ones.
    mRecord = {keepLocal ? mRecord.text : remote.text, remote.origin, remote.revision, RandomId(), keepLocal};
    mMadeTheWriter = true;
    mStore->Save(mRecord);
    mStore->Commit();
    mFailuresInARow = 0;
    SetRunning(true);
    SyncSoon();
}

bool AccountBook::Save(std::string text) {
    if (!*mIsOpen || text.empty())
        return false;
    if (text == mRecord.text)
        return true;
    mRecord.text = std::move(text);
    mRecord.isUnsent = true;
    ++mSaves;
    mStore->Save(mRecord);
    return true;
}

bool AccountBook::Append(std::string key, std::string body) {
    if (!*mIsOpen || key.empty())
        return false;
    mJournal.push_back({RandomId(), std::move(key), std::move(body)});
    mStore->Append(mJournal.back());
    return true;
}

std::string AccountBook::Post(std::string endpoint, std::string body) {
    if (!*mIsOpen || endpoint.empty())
        return "";
    mOutbox.push_back({RandomId(), std::move(endpoint), std::move(body)});
    mStore->Post(mOutbox.back());
    return mOutbox.back().id;
}

void AccountBook::Deliver(const std::string& requestId) {
    const auto entry = std::ranges::find(mOutbox, requestId, &Action::id);
    if (entry == mOutbox.end())
        return;
    mOutbox.erase(entry);
    mStore->Deliver(requestId);
}

bool AccountBook::Commit() {
    return !mStore || mStore->Commit();
}

void AccountBook::SetRunning(bool isRunning) {
    mIsRunning = isRunning && *mIsOpen;
}

void AccountBook::Tick() {
    const bool isPaused = Core::Get().IsPaused();
    const bool wasPaused = std::exchange(mWasPaused, isPaused);
    mTicksToWait = std::max(mTicksToWait - 1, 0);
    // A paused game may never resume, so its last changes go out without waiting their turn.
    const bool isDue = isPaused ? !wasPaused : mTicksToWait == 0 && mRequestsInFlight == 0;
    // A pause sends once, on the tick that first sees it, even while another request is in flight.
    if (isDue && mIsRunning && !mIsOutOfSync && (mRecord.isUnsent || !mJournal.empty()))
        Sync();
    // What the backend confirmed goes to the disk without waiting for the game's next change.
    Commit();
}

void AccountBook::Sync() {
    Batch batch;
    Json actions = Json::Array();
    size_t bytes = 0;
    for (const Action& action : mJournal) {
        // The size is tested before adding, so the action that crosses the limit still goes and a
        // huge one cannot block the journal. Bodies of 300, 300 and 1 KiB make a batch of two.
        if (batch.actionIds.size() == kMaxBatchActions || bytes > kMaxBatchBytes)
            break;
        actions.Append(Json::Object{{"id", action.id}, {"key", action.key}, {"body", action.body}});
        batch.actionIds.push_back(action.id);
        bytes += action.body.size();
    }

    Json body = Json::Object{{"actions", std::move(actions)}};
    // Without a converter, or when it declines, only the actions travel and the record stays
    // unsent.
    if (const auto text = mRecord.isUnsent && mToBackendForm ? mToBackendForm(mRecord.text) : std::nullopt) {
        body.Set("record", *text).Set("revision", mRecord.revision).Set("writer", mRecord.writer);
        // The count only rises for a writer made in this run; one read from the disk may have counted further.
        if (mMadeTheWriter)
            body.Set("save", mSaves);
        batch.save = mSaves;
    }

    ++mRequestsInFlight;
    mLink.Post(mLink.settings.gameUrl, "sync", body,
               [this, batch = std::move(batch)](const BackendLink::Reply& reply) { OnSynced(batch, reply); });
}

void AccountBook::OnSynced(const Batch& batch, const BackendLink::Reply& reply) {
    --mRequestsInFlight;
    // A success without a revision counts as a failure for the wait, but does not put the book out
    // of sync.
    const bool succeeded = reply.code == BackendLink::kSuccess && reply.data["revision"].IsInteger();
    mFailuresInARow = succeeded ? 0 : std::min(mFailuresInARow + 1, kMaxDoublings);
    // The wait is 60 ticks after a success, and 120, 240 and then 480 as failures follow each
    // other.
    mTicksToWait = kTicksBetweenSyncs << mFailuresInARow;
    if (succeeded)
        Confirm(batch, reply.data["revision"]);
    // Once a new login is under way, the old one's troubles no longer matter.
    if (reply.code == BackendLink::kSuccess || IsWorthRetrying(reply.code) || !mIsRunning || mIsOutOfSync)
        return;

    mIsOutOfSync = true;
    Core::Get().Report("x9_account", fmt::format("incident=out_of_sync&code={}", reply.code));
    if (mOnOutOfSync)
        mOnOutOfSync(reply.code, reply.message);
}

void AccountBook::Confirm(const Batch& batch, const Json& revision) {
    for (const std::string& id : batch.actionIds) {
        // Batches can overlap when a pause sends early, so another reply may already have
        // confirmed this action. Ids go out in journal order, so comparing with the front is
        // enough.
        if (mJournal.empty() || mJournal.front().id != id)
            continue;
        mJournal.pop_front();
        mStore->Remove(id);
    }
    if (!batch.save)
        return;
    mRecord.revision = revision.AsInt64();
    // If save 5 was sent and save 6 was made meanwhile, the revision moves on but the record stays
    // unsent.
    mRecord.isUnsent = batch.save != mSaves;
    mStore->Save(mRecord);
}

} // namespace vexa::native

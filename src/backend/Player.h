#pragma once

#include "backend/Rules.h"
#include "backend/Store.h"

namespace vexa::backend {

/// Where a value of the user data is filed.
struct Key {
    const char* main;
    std::string_view name;
};

/// One account's rows in the database. All of the backend's SQL is here.
class Player {
public:
    /// More than a player could win in a round: a level a minute all week, at ten gems each, stays well below.
    static constexpr std::int64_t kMostContestGems = 200'000;

    /// The record as the game's account library last sent it.
    struct Record {
        std::string text;
        /// 0 until there is a record.
        std::int64_t revision = 0;
        std::string writer;
        /// The writer's count of its saves, which only rises; -1 when it sent none.
        std::int64_t save = -1;
        /// Random, and fixed for the life of the account.
        std::string origin;
    };

    /// What a write that carried a request id answered.
    struct Answer {
        std::string endpoint;
        /// The reply's `data`.
        std::string data;
    };
    /// How many answers each account keeps, and the largest kept: far more than a device has waiting, and together
    /// within the account's bound.
    static constexpr std::int64_t kAnswersKept = 256;
    static constexpr size_t kMostAnswerBytes = 4096;

    static const char* Schema(Store::Kind kind);
    /// Brings a database of an earlier backend up to the schema. Run once, after opening.
    static void Upgrade(Store& store);
    /// New accounts get ids above that one.
    static void ReserveIds(Store& store, std::int64_t last);
    static bool HasDevice(Store& store, const std::string& deviceId);
    /// The device's account, made if need be.
    static Player OfDevice(Store& store, const std::string& deviceId, Millis now);
    /// None unless the token is the newest that this user was given. A request that `writes` takes its player's
    /// requests one at a time. Reads the player's row, the answer to `requestId` if there is one, and the user data if
    /// the request `readsUserData`.
    static std::optional<Player> Authenticate(Store& store, const std::string& userId, const std::string& token,
                                              bool writes = true, const std::optional<std::string>& requestId = {},
                                              bool readsUserData = false);

    std::int64_t Id() const { return mId; }
    Millis CreatedAt() const;
    /// Replaces the previous token. Only its hash is kept.
    std::string IssueToken();

    Values AllValues() const;
    std::optional<std::string> Get(Key key) const;
    std::int64_t GetNumber(Key key, std::int64_t fallback = 0) const;
    void Set(Key key, const std::string& value);
    void Set(Key key, std::int64_t value) { Set(key, std::to_string(value)); }
    /// True for the first call on each UTC day.
    bool BeginDay(Millis now);

    Record LoadRecord() const;
    void SaveRecord(const std::string& text, std::int64_t revision, const std::string& writer, std::int64_t save = -1);
    /// An id that is already there is a repeat, and is ignored.
    void AddAction(const std::string& id, const std::string& key, const std::string& body, Millis now);
    /// Forgets the oldest actions until the rest take no more than that.
    void TrimJournal(std::int64_t mostBytes);
    struct ContestStanding {
        /// The most gems that any action or record has shown for the round. Kept up to date as they come, so that
        /// reading it costs the same however long the journal is.
        int gems = 0;
        bool isRewarded = false;
    };
    ContestStanding StandingIn(const std::string& roundId) const;
    /// Keeps the most that the round has shown.
    void NoteContestGems(const std::string& round, std::int64_t gems);
    void NoteContestReward(const std::string& round);

    /// What the write of the request id given to Authenticate answered; none when none was, or so long ago that its
    /// answer was forgotten.
    const std::optional<Answer>& StoredAnswer() const;
    /// Kept with the write, in its transaction.
    void KeepAnswer(const std::string& requestId, const Answer& answer);

    /// Until the end of the request, no other request of any process may pass the same call: for counts that many
    /// players change at once.
    void LockName(const char* kind, const std::string& name);
    /// Keeps a rating, an order or a redeemed gift code. A second entry of the same kind and name replaces the first.
    void AddEntry(const char* kind, const std::string& name, const Json& details, Millis now);
    bool HasEntry(const char* kind, const std::string& name) const;
    /// Forgets the oldest entries of that kind past the newest `kept`.
    void TrimEntries(const char* kind, std::int64_t kept);
    struct EntryCount {
        bool isOwn = false;
        /// This player included.
        std::int64_t players = 0;
    };
    /// Whether this player has that entry, and how many players have.
    EntryCount CountEntries(const char* kind, const std::string& name) const;

private:
    Player(Store& store, std::int64_t id) : mStore(store), mId(id) {}

    void RequireValues() const;

    template <class... Arguments>
    std::int64_t QueryNumber(const char* sql, const Arguments&... arguments) const;

    Store& mStore;
    std::int64_t mId;
    // What Authenticate read, kept up to date with the request's own changes.
    Millis mCreated = 0;
    std::int64_t mDay = -1;
    Record mRecord;
    /// At least what the journal holds.
    std::int64_t mJournalBytes = 0;
    /// Only what the request changed, unless it reads user data.
    Values mValues;
    bool mHasValues = false;
    std::optional<Answer> mStoredAnswer;
};

} // namespace vexa::backend

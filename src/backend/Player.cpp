/*
 * Reads and writes the rows of one player through the store. `Authenticate` loads the player's
 * row, and on request the user data and a stored answer, into the object, and the getters for
 * these use that copy. Writes go to the store at once; `Set`, `BeginDay` and `SaveRecord` change
 * the copy as well, so later reads in the same request agree. `OfDevice` fills in the id alone.
 * Contest standings and entries are queried when asked for. `Schema` has to run before `Upgrade`,
 * which fills a table that it creates.
 */
#include "backend/Player.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string RandomText() {
    std::array<unsigned char, 24> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random numbers are available");
    return Hex(bytes);
}

/// Tokens and device ids both let their holder in, so neither is stored as it is.
std::string Hash(const std::string& secret) {
    // No salt goes in, so the same text gives the same digest, and SQL can find a row by
    // `device_hash` or check its `token_hash`.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

} // namespace

const char* Player::Schema(Store::Kind kind) {
    // One schema for both stores: only the names of an id that counts itself and of a whole number differ, and the
    // index by key serves the upgrade of older SQLite files alone.
    static const auto spell = [](const char* id, const char* integer, const char* byKey) {
        // `Set` and `AddEntry` insert without naming columns, so they depend on the column order
        // of user_data and entries. A table that exists is left as it is, so a new column also
        // needs a step in `Upgrade`.
        return fmt::format(R"(
        CREATE TABLE IF NOT EXISTS players (
            id {0}, device_hash TEXT UNIQUE, token_hash TEXT, origin TEXT, created {1},
            day {1} DEFAULT -1, revision {1} DEFAULT 0, writer TEXT, record TEXT,
            writer_save {1} DEFAULT -1, journal_bytes {1} DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_data (
            player {1}, main_key TEXT, key TEXT, value TEXT, PRIMARY KEY (player, main_key, key));
        CREATE TABLE IF NOT EXISTS journal (
            position {0}, player {1}, id TEXT, key TEXT, body TEXT, received {1},
            UNIQUE (player, id));{2}
        CREATE INDEX IF NOT EXISTS journal_by_player ON journal (player, position);
        CREATE TABLE IF NOT EXISTS entries (
            kind TEXT, name TEXT, player {1}, details TEXT, received {1}, PRIMARY KEY (kind, name, player));
        CREATE TABLE IF NOT EXISTS contest (
            player {1}, round TEXT, gems {1} DEFAULT 0, rewarded {1} DEFAULT 0, PRIMARY KEY (player, round));
        CREATE TABLE IF NOT EXISTS answers (
            position {0}, player {1}, id TEXT, endpoint TEXT, answer TEXT, UNIQUE (player, id));
        CREATE INDEX IF NOT EXISTS answers_by_player ON answers (player, position);
    )",
                           id, integer, byKey);
    };
    static const std::string postgres = spell("BIGSERIAL PRIMARY KEY", "BIGINT", "");
    static const std::string sqlite =
        spell("INTEGER PRIMARY KEY", "INTEGER",
              "\n        CREATE INDEX IF NOT EXISTS journal_by_key ON journal (player, key);");
    return (kind == Store::Kind::PostgreSQL ? postgres : sqlite).c_str();
}

void Player::Upgrade(Store& store) {
    // A PostgreSQL store began with the whole schema.
    if (store.GetKind() != Store::Kind::SQLite)
        return;
    // The count of the writer's saves came after the first databases.
    if (!store.Query("SELECT 1 FROM pragma_table_info('players') WHERE name = 'writer_save'").Next())
        store.Run("ALTER TABLE players ADD COLUMN writer_save INTEGER DEFAULT -1");
    // The size of each account's journal, and the contest table that ranks are read from, came later still.
    if (store.Query("SELECT 1 FROM pragma_table_info('players') WHERE name = 'journal_bytes'").Next())
        return;
    // This column is also the mark that the contest table has been filled, so it and the
    // statements below must take effect together: a run broken off between them would be taken for
    // finished by the next one.
    store.Run("ALTER TABLE players ADD COLUMN journal_bytes INTEGER DEFAULT 0");
    store.Run(
        "UPDATE players SET journal_bytes = (SELECT coalesce(sum(length(body)), 0) FROM journal WHERE player = id)");
    // Two sources are merged, the journal's WeeklyData bodies and each player's current record,
    // and the highest count wins: 40 and 75 in the journal and 60 in the record give 75. Text that
    // is not valid JSON becomes NULL and drops out, instead of failing the whole statement.
    store.Run(R"(
        INSERT INTO contest (player, round, gems)
        SELECT player, json ->> '$.weeklyData.ID', max(CAST(json ->> '$.weeklyData.gemCount' AS INTEGER)) FROM (
            SELECT player, iif(json_valid(body), body, NULL) AS json FROM journal WHERE key = 'WeeklyData'
            UNION ALL SELECT id, iif(json_valid(record), record, NULL) FROM players)
        WHERE json ->> '$.weeklyData.ID' IS NOT NULL GROUP BY 1, 2
        ON CONFLICT DO UPDATE SET gems = max(gems, excluded.gems))");
    store.Run(R"(
        INSERT INTO contest (player, round, rewarded)
        SELECT player, iif(json_valid(body), body, NULL) ->> '$.ID' AS round, 1 FROM journal
        WHERE key = 'weeklyRankReward' AND round IS NOT NULL
        ON CONFLICT DO UPDATE SET rewarded = 1)");
}

template <class... Arguments>
std::int64_t Player::QueryNumber(const char* sql, const Arguments&... arguments) const {
    auto row = mStore.Query(sql, arguments...);
    return row.Next() ? row.Int(0) : 0;
}

void Player::ReserveIds(Store& store, std::int64_t last) {
    // A row that no device and no token can reach.
    if (last > 0)
        store.Run("INSERT OR IGNORE INTO players (id, origin, created) VALUES (?, '', 0)", last);
}

bool Player::HasDevice(Store& store, const std::string& deviceId) {
    return store.Query("SELECT 1 FROM players WHERE device_hash = ?", Hash(deviceId)).Next();
}

Player Player::OfDevice(Store& store, const std::string& deviceId, Millis now) {
    const std::string device = Hash(deviceId);
    // The insert gives way to a row that is there, so two first requests of one device end up with
    // the same player. An existing row keeps its origin and creation time.
    store.Run("INSERT INTO players (device_hash, origin, created) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", device,
              RandomText(), now);
    auto row = store.Query("SELECT id FROM players WHERE device_hash = ?", device);
    row.Next();
    return {store, row.Int(0)};
}

std::optional<Player> Player::Authenticate(Store& store, const std::string& userId, const std::string& token,
                                           bool writes, const std::optional<std::string>& requestId,
                                           bool readsUserData) {
    const std::int64_t id = text::ParseInt64(userId).value_or(0);
    // On a server that many processes share, the player's row is locked until the request ends, so that the requests of
    // one player are taken one at a time, and each sees the revision that the one before it left.
    const char* sql = store.GetKind() == Store::Kind::PostgreSQL && writes
                          ? "SELECT created, day, record, revision, writer, writer_save, origin, journal_bytes "
                            "FROM players WHERE id = ? AND token_hash = ? FOR UPDATE"
                          : "SELECT created, day, record, revision, writer, writer_save, origin, journal_bytes "
                            "FROM players WHERE id = ? AND token_hash = ?";
    // Everything a request reads of the player is asked for at once, and comes in one exchange with the server. The
    // user data and the answer are read after the row, and so after its lock; they are dropped for a stranger.
    auto row = store.Query(sql, id, Hash(token));
    std::optional<Store::Result> values;
    if (readsUserData)
        values = store.Query("SELECT main_key, key, value FROM user_data WHERE player = ?", id);
    std::optional<Store::Result> answer;
    if (requestId)
        answer = store.Query("SELECT endpoint, answer FROM answers WHERE player = ? AND id = ?", id, *requestId);
    // An unknown id and a wrong token look the same here. A row without a token, such as a
    // reserved one, matches nothing, because NULL equals no hash.
    if (!row.Next())
        return std::nullopt;
    Player player(store, id);
    // The numbers are places in the column list of `sql`, so both of its spellings and these lines
    // have to change together.
    player.mCreated = row.Int(0);
    player.mDay = row.Int(1);
    player.mRecord = {row.Text(2), row.Int(3), row.Text(4), row.Int(5), row.Text(6)};
    player.mJournalBytes = row.Int(7);
    player.mHasValues = readsUserData;
    while (values && values->Next())
        player.mValues[values->Text(0)][values->Text(1)] = values->Text(2);
    if (answer && answer->Next())
        player.mStoredAnswer = Answer{answer->Text(0), answer->Text(1)};
    return player;
}

Millis Player::CreatedAt() const {
    return mCreated;
}

// The new hash overwrites the old one, so the token issued before stops working. The plain text is
// returned and not stored, so it can't be looked up again.
std::string Player::IssueToken() {
    std::string token = RandomText();
    mStore.Run("UPDATE players SET token_hash = ? WHERE id = ?", Hash(token), mId);
    return token;
}

Values Player::AllValues() const {
    RequireValues();
    return mValues;
}

// Without this, an endpoint that lacks `readsUserData` would see a player with no data, and might
// save defaults over real values.
void Player::RequireValues() const {
    if (!mHasValues)
        throw std::logic_error("the endpoint reads user data that it did not ask for");
}

std::optional<std::string> Player::Get(Key key) const {
    RequireValues();
    const auto group = mValues.find(key.main);
    if (group == mValues.end())
        return std::nullopt;
    const auto value = group->second.find(std::string(key.name));
    return value == group->second.end() ? std::nullopt : std::optional(value->second);
}

std::int64_t Player::GetNumber(Key key, std::int64_t fallback) const {
    return text::ParseInt64(Get(key).value_or("")).value_or(fallback);
}

void Player::Set(Key key, const std::string& value) {
    mValues[key.main][std::string(key.name)] = value;
    mStore.Run("INSERT INTO user_data VALUES (?, ?, ?, ?) "
               "ON CONFLICT (player, main_key, key) DO UPDATE SET value = excluded.value",
               mId, key.main, key.name, value);
}

bool Player::BeginDay(Millis now) {
    // Days are whole multiples of `kDay`, so a time of 3.5 `kDay` is day 3. The column starts at
    // -1, so a new player's first call answers true. Any other day counts as new, an earlier one
    // too.
    if (mDay == now / kDay)
        return false;
    mDay = now / kDay;
    mStore.Run("UPDATE players SET day = ? WHERE id = ?", mDay, mId);
    return true;
}

Player::Record Player::LoadRecord() const {
    return mRecord;
}

void Player::SaveRecord(const std::string& text, std::int64_t revision, const std::string& writer, std::int64_t save) {
    // The origin is carried over because the whole record is replaced in memory, while the
    // statement leaves that column alone. The stored revision is not compared here, so a caller
    // that needs the check makes it first.
    mRecord = {text, revision, writer, save, mRecord.origin};
    mStore.Run("UPDATE players SET record = ?, revision = ?, writer = ?, writer_save = ? WHERE id = ?", text, revision,
               writer, save, mId);
}

void Player::AddAction(const std::string& id, const std::string& key, const std::string& body, Millis now) {
    // An id that is there already is a repeat: nothing is added, and nothing counted. Both statements go to the server
    // without waiting for an answer.
    const std::int64_t size = std::int64_t(id.size() + key.size() + body.size());
    // At most: a repeat adds nothing.
    mJournalBytes += size;
    if (mStore.GetKind() == Store::Kind::PostgreSQL) {
        // One statement does both, as the update has to know whether the insert added a row:
        // `added` is empty for a repeat, and the count stays.
        mStore.Run(
            "WITH added AS (INSERT INTO journal (player, id, key, body, received) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT DO NOTHING RETURNING 1) "
            "UPDATE players SET journal_bytes = journal_bytes + ?6 WHERE id = ?1 AND EXISTS (SELECT 1 FROM added)",
            mId, id, key, body, now, size);
        return;
    }
    mStore.Run("INSERT INTO journal (player, id, key, body, received) VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
               mId, id, key, body, now);
    // `changes()` tells of the statement just before, so nothing may run between the two. An id of
    // 8, a key of 10 and a body of 100 bytes add 118, and a repeat adds 0.
    mStore.Run("UPDATE players SET journal_bytes = journal_bytes + ? WHERE id = ? AND changes() > 0", size, mId);
}

// Sizes are summed from the newest action back: with a limit of 100 and sizes of 40, 50 and 30 the
// sums are 40, 90 and 120, so the third and everything older go. `mJournalBytes` may be too high
// after a repeat, so the statement checks the stored count again.
void Player::TrimJournal(std::int64_t mostBytes) {
    if (mJournalBytes <= mostBytes)
        return;
    // The newest actions that fit are kept. Nothing reads the older ones: ranks and rewards are in the contest table.
    mStore.Run(R"(
        DELETE FROM journal WHERE player = ?1 AND (SELECT journal_bytes FROM players WHERE id = ?1) > ?2
            AND position NOT IN (
                SELECT position FROM (
                    SELECT position, sum(length(id) + length(key) + length(body)) OVER (ORDER BY position DESC) AS kept
                    FROM journal WHERE player = ?1) AS newest
                WHERE kept <= ?2))",
               mId, mostBytes);
    // Counts what is left, so it has to follow the delete.
    mStore.Run("UPDATE players SET journal_bytes = "
               "(SELECT coalesce(sum(length(id) + length(key) + length(body)), 0) FROM journal WHERE player = ?1) "
               "WHERE id = ?1 AND journal_bytes > ?2",
               mId, mostBytes);
}

// The highest count stays: 80 and then 50 leaves 80. The CASE does the work of a two-argument max,
// which PostgreSQL lacks.
void Player::NoteContestGems(const std::string& round, std::int64_t gems) {
    mStore.Run("INSERT INTO contest (player, round, gems) VALUES (?, ?, ?) "
               "ON CONFLICT (player, round) DO UPDATE "
               "SET gems = CASE WHEN excluded.gems > contest.gems THEN excluded.gems ELSE contest.gems END",
               mId, round, gems);
}

void Player::NoteContestReward(const std::string& round) {
    mStore.Run("INSERT INTO contest (player, round, rewarded) VALUES (?, ?, 1) "
               "ON CONFLICT (player, round) DO UPDATE SET rewarded = 1",
               mId, round);
}

Player::ContestStanding Player::StandingIn(const std::string& roundId) const {
    auto row = mStore.Query("SELECT gems, rewarded FROM contest WHERE player = ? AND round = ?", mId, roundId);
    if (!row.Next())
        return {};
    // Clamped while still 64 bits wide, as a stored 5,000,000,000 would not fit an int.
    return {int(std::clamp<std::int64_t>(row.Int(0), 0, kMostContestGems)), row.Int(1) != 0};
}

const std::optional<Player::Answer>& Player::StoredAnswer() const {
    return mStoredAnswer;
}

// An answer over the limit is not kept, so a repeat of that request finds none stored. The insert
// has no conflict clause, and a second answer for the same id fails, so `StoredAnswer` has to be
// looked at first. With fewer rows than the offset the inner query gives NULL, and nothing is
// deleted.
void Player::KeepAnswer(const std::string& requestId, const Answer& answer) {
    if (answer.data.size() > kMostAnswerBytes)
        return;
    mStore.Run("INSERT INTO answers (player, id, endpoint, answer) VALUES (?, ?, ?, ?)", mId, requestId,
               answer.endpoint, answer.data);
    // The oldest go: a device sends again only what it has not yet heard about, which is the last few.
    mStore.Run("DELETE FROM answers WHERE player = ?1 AND position <= "
               "(SELECT position FROM answers WHERE player = ?1 ORDER BY position DESC LIMIT 1 OFFSET ?2)",
               mId, kAnswersKept);
}

// Adding the same kind and name again replaces the details and renews `received`, so `TrimEntries`
// treats the entry as new.
void Player::AddEntry(const char* kind, const std::string& name, const Json& details, Millis now) {
    mStore.Run("INSERT INTO entries VALUES (?, ?, ?, ?, ?) ON CONFLICT (kind, name, player) "
               "DO UPDATE SET details = excluded.details, received = excluded.received",
               kind, name, mId, details.Dump(), now);
}

// The row at the offset is the oldest to stay: with 3 kept and times of 50, 40, 30 and 20 it is
// 30, and 20 goes. The name settles equal times. `kept` has to be at least 1, or the offset turns
// negative.
void Player::TrimEntries(const char* kind, std::int64_t kept) {
    mStore.Run("DELETE FROM entries WHERE kind = ?1 AND player = ?2 AND (received, name) < "
               "(SELECT received, name FROM entries WHERE kind = ?1 AND player = ?2 "
               "ORDER BY received DESC, name DESC LIMIT 1 OFFSET ?3)",
               kind, mId, kept - 1);
}

// The row lock of `Authenticate` covers one player, while a name is shared by many. This lock
// lasts until the transaction ends, and has to be taken before `CountEntries` if the count is to
// hold until an entry is added. Two names with the same hash just wait for each other.
void Player::LockName(const char* kind, const std::string& name) {
    if (mStore.GetKind() == Store::Kind::PostgreSQL)
        mStore.Run("SELECT pg_advisory_xact_lock(hashtext(?))", std::string(kind) + ":" + name);
}

bool Player::HasEntry(const char* kind, const std::string& name) const {
    return QueryNumber("SELECT 1 FROM entries WHERE kind = ? AND name = ? AND player = ?", kind, name, mId);
}

Player::EntryCount Player::CountEntries(const char* kind, const std::string& name) const {
    // An aggregate without GROUP BY returns one row even when nothing matches, and the coalesce
    // then turns the sum's NULL into 0. With entries of players 7, 8 and 9, player 8 gets true and
    // 3.
    auto row = mStore.Query("SELECT coalesce(sum(CASE WHEN player = ? THEN 1 ELSE 0 END), 0), count(*) FROM entries "
                            "WHERE kind = ? AND name = ?",
                            mId, kind, name);
    row.Next();
    return {row.Int(0) > 0, row.Int(1)};
}

} // namespace vexa::backend

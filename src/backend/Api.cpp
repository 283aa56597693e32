#include "backend/Api.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "backend/Endpoints.h"
#include "platform/base/Database.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

Json Envelope(Code code, Json data, const std::string& message, Millis now) {
    return Json::Object{{"code", int(code)}, {"data", std::move(data)}, {"message", message}, {"time", now}};
}

Body ParseBody(const std::string& text) {
    try {
        return Body(text.empty() ? Json(Json::Object()) : Json::Parse(text));
    } catch (const JsonError&) {
        throw Refusal(Code::BadRequest, "the body is not JSON");
    }
}

const Body& WellFormed(const std::variant<Body, Refusal>& parsed) {
    if (const auto* refusal = std::get_if<Refusal>(&parsed))
        throw *refusal;
    return std::get<Body>(parsed);
}

constexpr const char* kWroteTooMuch = "this account has written too much at once; try again later";

/// The id that the device gave a write so that it may send it again; none from an older game.
std::optional<std::string> RequestIdOf(const Body& body) {
    constexpr size_t kMostLength = 64;
    if (!body.Has("requestId"))
        return std::nullopt;
    const std::string& id = body.Text("requestId", kMostLength);
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    if (!std::ranges::all_of(id, isAllowed))
        throw Refusal(Code::BadRequest, "requestId may hold only letters, digits, '_' and '-'");
    return id;
}

} // namespace

/// A store of a pool, for one request.
class Api::Lease {
public:
    Lease(Api& api, Pool& pool) : mApi(api), mPool(pool) {
        std::unique_lock lock(mApi.mMutex);
        mPool.hasFree.wait(lock, [this] { return !mPool.free.empty(); });
        mStore = std::move(mPool.free.back());
        mPool.free.pop_back();
    }
    ~Lease() {
        {
            const std::scoped_lock lock(mApi.mMutex);
            mPool.free.push_back(std::move(mStore));
        }
        mPool.hasFree.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Store& Get() { return *mStore; }

private:
    Api& mApi;
    Pool& mPool;
    std::unique_ptr<Store> mStore;
};

namespace {

/// SQLite would take an empty file for a new database, and give the first new player the id of an old one. Where the
/// empty file went, if it was set aside.
std::string SetAsideAnEmptyFile(const std::string& path, bool recoversDamage) {
    std::error_code error;
    const auto size = [&](const std::string& file) { return std::filesystem::file_size(file, error); };
    if (path.empty() || !std::filesystem::exists(path, error) || size(path) != 0 || error)
        return "";
    // A database whose first commits are still in its log has an empty file until they are copied into it.
    if (std::filesystem::exists(path + "-wal", error) && size(path + "-wal") > 0 && !error)
        return "";
    if (!recoversDamage)
        throw DatabaseError(path + " is empty, and was left as it is: move it away to start with no accounts", true);
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = path + ".damaged" + std::to_string(number);
    std::filesystem::rename(path, aside, error);
    return aside;
}

std::unique_ptr<Store> OpenSqlite(const std::string& path, bool recoversDamage, Millis now) {
    const std::string emptyAside = SetAsideAnEmptyFile(path, recoversDamage);
    auto database = std::make_unique<Database>(
        path, Player::Schema(Store::Kind::SQLite),
        recoversDamage ? Database::OnDamage::SetAside : Database::OnDamage::Refuse, Database::Durability::PowerFailure);
    if (database->IsFromNewerVersion())
        throw DatabaseError(path + " comes from a newer backend, and was left as it is", false);
    const std::string aside = database->SetAsideFile();
    std::unique_ptr<Store> store = Store::OnSqlite(std::move(database));
    Player::Upgrade(*store);
    if (!aside.empty() || !emptyAside.empty()) {
        Log::Warning("the backend's database is damaged or empty and was set aside as {}", aside + emptyAside);
        // When not even the ids can be read, the time in seconds is above any id that a backend of one device gave.
        constexpr Millis kSecond = 1000;
        Player::ReserveIds(*store,
                           (aside.empty() ? std::nullopt : Database::ReadNumber(aside, "SELECT max(id) FROM players"))
                               .value_or(now / kSecond));
    }
    return store;
}

} // namespace

Api::Api(const std::string& database, Rules rules, Clock clock, bool recoversDamage, int connections)
    : mRules(std::move(rules)), mClock(std::move(clock)) {
    if (!Store::IsPostgresUrl(database)) {
        mWriters.free.push_back(OpenSqlite(database, recoversDamage, mClock()));
        // SQLite takes one write at a time, but lets others read beside it: the time and the schedule never wait for
        // a player's big sync. A database that keeps nothing is seen by its own connection alone.
        if (!database.empty()) {
            mReaders.emplace();
            mReaders->free.push_back(Store::OnSqlite(
                std::make_unique<Database>(database, Player::Schema(Store::Kind::SQLite), Database::OnDamage::Refuse)));
        }
        return;
    }
    for (int i = 0; i < std::max(connections, 1); ++i)
        mWriters.free.push_back(Store::OpenPostgres(database));
    // Processes that start together make the tables one at a time.
    const std::string schema =
        fmt::format("BEGIN; SELECT pg_advisory_xact_lock(8480); {} COMMIT;", Player::Schema(Store::Kind::PostgreSQL));
    mWriters.free.front()->RunScript(schema.c_str());
}

Api::~Api() = default;

Json Api::Handle(const Request& request) {
    if (const auto code = [this, &request] {
            const std::scoped_lock lock(mMutex);
            if (!mNextRefusalEndpoint.empty() && mNextRefusalEndpoint != request.endpoint)
                return std::optional<Code>();
            return std::exchange(mNextRefusal, std::nullopt);
        }())
        return ErrorEnvelope(*code, "refused on request");
    try {
        const Endpoint* endpoint = request.endpoint == "deviceLogin" ? nullptr : FindEndpoint(request.endpoint);
        if (!endpoint && request.endpoint != "deviceLogin")
            throw Refusal(Code::BadRequest, "no such endpoint");
        // A write of an account that has written too much is not even read: a client that sends big bodies again and
        // again would keep the workers busy for everybody else. Its token is checked below, and only that is taken.
        if (endpoint && endpoint->kind != Endpoint::Kind::Read)
            if (const auto account = text::ParseInt64(request.userId);
                account && !mWrites.HasRoom(*account, std::int64_t(request.body.size()), mClock(), request.address))
                throw Refusal(Code::ServerError, kWroteTooMuch);
        // A big body is read before a store is taken, so that it holds up nobody else. Whether it is malformed is
        // told only to its user.
        std::variant<Body, Refusal> body = Refusal(Code::BadRequest, "");
        try {
            body = ParseBody(request.body);
        } catch (const Refusal& refusal) {
            body = refusal;
        }
        const bool isRead = endpoint && endpoint->kind == Endpoint::Kind::Read;
        Lease lease(*this, isRead && mReaders ? *mReaders : mWriters);
        const Millis now = mClock();
        Store::Transaction transaction(lease.Get(), isRead ? Store::Transaction::Reads : Store::Transaction::Writes);
        const Json data = endpoint ? Run(lease.Get(), *endpoint, request, body, now)
                                   : LogIn(lease.Get(), request, WellFormed(body), now);
        transaction.Commit();
        return Envelope(Code::Success, data.Dump(), "ok", now);
    } catch (const Refusal& refusal) {
        return ErrorEnvelope(refusal.GetCode(), refusal.what());
    } catch (const std::exception& failure) {
        Log::Error("the backend failed at {}: {}", request.endpoint, failure.what());
        return ErrorEnvelope(Code::ServerError, "internal error");
    }
}

Json Api::LogIn(Store& store, const Request& request, const Body& body, Millis now) {
    const std::string& device = body.Text("deviceId");
    if (!Player::HasDevice(store, device) && !mNewAccounts.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many new accounts from this address");
    Player player = Player::OfDevice(store, device, now);
    return Json::Object{{"userId", std::to_string(player.Id())}, {"token", player.IssueToken()}, {"scene", "device"}};
}

Json Api::Run(Store& store, const Endpoint& endpoint, const Request& request, const std::variant<Body, Refusal>& parsed,
              Millis now) {
    const bool isRead = endpoint.kind == Endpoint::Kind::Read;
    const bool isRepeatable = endpoint.kind == Endpoint::Kind::Repeatable;
    // The stored answer is read with the player, in the same exchange with the database.
    std::optional<std::string> answerToRead;
    if (const Body* body = std::get_if<Body>(&parsed); body && isRepeatable) {
        try {
            answerToRead = RequestIdOf(*body);
        } catch (const Refusal&) {
            // Told below, to the player alone.
        }
    }
    std::optional<Player> player =
        Player::Authenticate(store, request.userId, request.token, !isRead, answerToRead, endpoint.readsUserData);
    if (!player)
        throw Refusal(Code::BadToken, "not logged in");
    const Body& body = WellFormed(parsed);
    const std::optional<std::string> requestId = RequestIdOf(body);
    const bool answersRepeats = requestId && isRepeatable;
    if (answersRepeats) {
        if (const std::optional<Player::Answer>& answer = player->StoredAnswer()) {
            if (answer->endpoint != endpoint.name)
                throw Refusal(Code::BadRequest, "this requestId was given to another request");
            return Json::Parse(answer->data);
        }
    }
    if (!isRead && !mWrites.Take(player->Id(), std::int64_t(request.body.size()), now, request.address))
        throw Refusal(Code::ServerError, kWroteTooMuch);
    if (endpoint.name == "activityCode" && !mGiftCodeTries.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many gift codes tried from this address");
    Json data = endpoint.handler({*player, body, mRules, now});
    if (answersRepeats)
        player->KeepAnswer(*requestId, {std::string(endpoint.name), data.Dump()});
    return data;
}

Json Api::ErrorEnvelope(Code code, const std::string& message) const {
    return Envelope(code, nullptr, message, mClock());
}

std::int64_t Api::DatabaseExchanges() {
    const std::scoped_lock lock(mMutex);
    std::int64_t count = 0;
    for (const std::unique_ptr<Store>& store : mWriters.free)
        count += store->Exchanges();
    for (const std::unique_ptr<Store>& store : mReaders ? mReaders->free : mWriters.free)
        count += mReaders ? store->Exchanges() : 0;
    return count;
}

bool Api::IsSignedIn(const std::string& userId, const std::string& token) {
    // A token is only read: on SQLite it need not wait for a write.
    Lease lease(*this, mReaders ? *mReaders : mWriters);
    try {
        Store::Transaction transaction(lease.Get(), Store::Transaction::Reads);
        const bool isSignedIn = Player::Authenticate(lease.Get(), userId, token, false).has_value();
        transaction.Commit();
        return isSignedIn;
    } catch (const std::exception& failure) {
        Log::Error("the backend failed to check a token: {}", failure.what());
        return false;
    }
}

void Api::RefuseNext(int code, std::string endpoint) {
    const std::scoped_lock lock(mMutex);
    mNextRefusal = Code(code);
    mNextRefusalEndpoint = std::move(endpoint);
}

} // namespace vexa::backend

#include "backend/Api.h"

#include "backend/Endpoints.h"
#include "platform/base/Database.h"
#include "platform/base/Log.h"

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

} // namespace

/// A store of the pool, for one request.
class Api::Lease {
public:
    explicit Lease(Api& api) : mApi(api) {
        std::unique_lock lock(mApi.mMutex);
        mApi.mHasFreeStore.wait(lock, [this] { return !mApi.mFreeStores.empty(); });
        mStore = std::move(mApi.mFreeStores.back());
        mApi.mFreeStores.pop_back();
    }
    ~Lease() {
        {
            const std::scoped_lock lock(mApi.mMutex);
            mApi.mFreeStores.push_back(std::move(mStore));
        }
        mApi.mHasFreeStore.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Store& Get() { return *mStore; }

private:
    Api& mApi;
    std::unique_ptr<Store> mStore;
};

namespace {

std::unique_ptr<Store> OpenSqlite(const std::string& path, bool recoversDamage, Millis now) {
    auto database = std::make_unique<Database>(
        path, Player::Schema(Store::Kind::SQLite),
        recoversDamage ? Database::OnDamage::SetAside : Database::OnDamage::Refuse, Database::Durability::PowerFailure);
    if (database->IsFromNewerVersion())
        throw DatabaseError(path + " comes from a newer backend, and was left as it is", false);
    const std::string aside = database->SetAsideFile();
    std::unique_ptr<Store> store = Store::OnSqlite(std::move(database));
    Player::Upgrade(*store);
    if (!aside.empty()) {
        Log::Warning("the backend's database is damaged and was set aside as {}", aside);
        // When not even the ids can be read, the time in seconds is above any id that a backend of one device gave.
        constexpr Millis kSecond = 1000;
        Player::ReserveIds(*store, Database::ReadNumber(aside, "SELECT max(id) FROM players").value_or(now / kSecond));
    }
    return store;
}

} // namespace

Api::Api(const std::string& database, Rules rules, Clock clock, bool recoversDamage, int connections)
    : mRules(std::move(rules)), mClock(std::move(clock)) {
    if (!Store::IsPostgresUrl(database)) {
        mFreeStores.push_back(OpenSqlite(database, recoversDamage, mClock()));
        return;
    }
    for (int i = 0; i < std::max(connections, 1); ++i)
        mFreeStores.push_back(Store::OpenPostgres(database));
    // Processes that start together make the tables one at a time.
    const std::string schema =
        fmt::format("BEGIN; SELECT pg_advisory_xact_lock(8480); {} COMMIT;", Player::Schema(Store::Kind::PostgreSQL));
    mFreeStores.front()->RunScript(schema.c_str());
}

Api::~Api() = default;

Json Api::Handle(const Request& request) {
    if (const auto code = [this] {
            const std::scoped_lock lock(mMutex);
            return std::exchange(mNextRefusal, std::nullopt);
        }())
        return ErrorEnvelope(*code, "refused on request");
    Lease lease(*this);
    try {
        const Millis now = mClock();
        Store::Transaction transaction(lease.Get());
        const Json data = Run(lease.Get(), request, now);
        transaction.Commit();
        return Envelope(Code::Success, data.Dump(), "ok", now);
    } catch (const Refusal& refusal) {
        return ErrorEnvelope(refusal.GetCode(), refusal.what());
    } catch (const std::exception& failure) {
        Log::Error("the backend failed at {}: {}", request.endpoint, failure.what());
        return ErrorEnvelope(Code::ServerError, "internal error");
    }
}

Json Api::LogIn(Store& store, const Request& request, Millis now) {
    const Body body = ParseBody(request.body);
    const std::string& device = body.Text("deviceId");
    if (!Player::HasDevice(store, device) && !mNewAccounts.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many new accounts from this address");
    Player player = Player::OfDevice(store, device, now);
    return Json::Object{{"userId", std::to_string(player.Id())}, {"token", player.IssueToken()}, {"scene", "device"}};
}

Json Api::Run(Store& store, const Request& request, Millis now) {
    if (request.endpoint == "deviceLogin")
        return LogIn(store, request, now);
    const Endpoint endpoint = FindEndpoint(request.endpoint);
    if (!endpoint)
        throw Refusal(Code::BadRequest, "no such endpoint");
    std::optional<Player> player = Player::Authenticate(store, request.userId, request.token);
    if (!player)
        throw Refusal(Code::BadToken, "not logged in");
    if (request.endpoint == "activityCode" && !mGiftCodeTries.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many gift codes tried from this address");
    return endpoint({*player, ParseBody(request.body), mRules, now});
}

Json Api::ErrorEnvelope(Code code, const std::string& message) const {
    return Envelope(code, nullptr, message, mClock());
}

bool Api::IsSignedIn(const std::string& userId, const std::string& token) {
    Lease lease(*this);
    try {
        return Player::Authenticate(lease.Get(), userId, token).has_value();
    } catch (const std::exception& failure) {
        Log::Error("the backend failed to check a token: {}", failure.what());
        return false;
    }
}

void Api::RefuseNext(int code) {
    const std::scoped_lock lock(mMutex);
    mNextRefusal = Code(code);
}

} // namespace vexa::backend

#include "backend/Api.h"

#include "backend/Endpoints.h"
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

Api::Api(const std::string& databasePath, Rules rules, Clock clock, bool recoversDamage)
    : mRules(std::move(rules)), mClock(std::move(clock)),
      mDatabase(databasePath, Player::Schema(),
                recoversDamage ? Database::OnDamage::SetAside : Database::OnDamage::Refuse,
                Database::Durability::PowerFailure) {
    if (mDatabase.IsFromNewerVersion())
        throw DatabaseError(databasePath + " comes from a newer backend, and was left as it is", false);
    Player::Upgrade(mDatabase);
    const std::string& aside = mDatabase.SetAsideFile();
    if (aside.empty())
        return;
    Log::Warning("the backend's database is damaged and was set aside as {}", aside);
    // When not even the ids can be read, the time in seconds is above any id that a backend of one device gave.
    constexpr Millis kSecond = 1000;
    Player::ReserveIds(mDatabase,
                       Database::ReadNumber(aside, "SELECT max(id) FROM players").value_or(mClock() / kSecond));
}

Json Api::Handle(const Request& request) {
    const std::scoped_lock lock(mMutex);
    if (const auto code = std::exchange(mNextRefusal, std::nullopt))
        return ErrorEnvelope(*code, "refused on request");
    try {
        const Millis now = mClock();
        Database::Transaction transaction(mDatabase);
        const Json data = Run(request, now);
        transaction.Commit();
        return Envelope(Code::Success, data.Dump(), "ok", now);
    } catch (const Refusal& refusal) {
        return ErrorEnvelope(refusal.GetCode(), refusal.what());
    } catch (const std::exception& failure) {
        Log::Error("the backend failed at {}: {}", request.endpoint, failure.what());
        return ErrorEnvelope(Code::ServerError, "internal error");
    }
}

Json Api::LogIn(const Request& request, Millis now) {
    const Body body = ParseBody(request.body);
    const std::string& device = body.Text("deviceId");
    if (!Player::HasDevice(mDatabase, device) && !mNewAccounts.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many new accounts from this address");
    Player player = Player::OfDevice(mDatabase, device, now);
    return Json::Object{{"userId", std::to_string(player.Id())}, {"token", player.IssueToken()}, {"scene", "device"}};
}

Json Api::Run(const Request& request, Millis now) {
    if (request.endpoint == "deviceLogin")
        return LogIn(request, now);
    const Endpoint endpoint = FindEndpoint(request.endpoint);
    if (!endpoint)
        throw Refusal(Code::BadRequest, "no such endpoint");
    std::optional<Player> player = Player::Authenticate(mDatabase, request.userId, request.token);
    if (!player)
        throw Refusal(Code::BadToken, "not logged in");
    if (request.endpoint == "activityCode" && !mGiftCodeTries.Allow(request.address, now))
        throw Refusal(Code::BadRequest, "too many gift codes tried from this address");
    return endpoint({*player, ParseBody(request.body), mRules, now});
}

Json Api::ErrorEnvelope(Code code, const std::string& message) const {
    return Envelope(code, nullptr, message, mClock());
}

void Api::RefuseNext(int code) {
    const std::scoped_lock lock(mMutex);
    mNextRefusal = Code(code);
}

} // namespace vexa::backend

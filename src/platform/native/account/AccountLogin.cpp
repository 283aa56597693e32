/*
 * Carries logins through a chain of steps, one attempt at a time, with the current one at the
 * front of mAttempts. An outside account first passes through the game's own login and user info,
 * whose answers come back through the two OnOutside methods; other kinds skip that. Then the book
 * is opened, the device identified to the backend, and the record fetched, converted and
 * reconciled. Success and failure both finish in End, which drops the attempt, schedules the next
 * and tells the game.
 */
#include "platform/native/account/AccountLogin.h"

namespace vexa::native {
namespace {

bool IsOutsideAccount(int kind) {
    constexpr int kFirstOutsideKind = 2001;
    return kind >= kFirstOutsideKind;
}

bool HasText(const std::string& json, std::string_view member) {
    try {
        return !Json::Parse(json)[member].AsString().empty();
    } catch (const JsonError&) {
        // Malformed JSON becomes a failed login instead of an exception in the game's call.
        return false;
    }
}

std::optional<RecordCopy> ReadRecord(const BackendLink::Reply& reply) {
    try {
        const Json& data = reply.data;
        return RecordCopy{data["record"].AsString(), data["origin"].AsString(), data["revision"].AsInt64(),
                          data["writer"].AsString()};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

AccountLogin::AccountLogin(BackendLink& link, AccountBook& book, int listener, X9LoginCallbacks callbacks)
    : mLink(link), mBook(book), mListener(listener), mCallbacks(callbacks) {
    mBook.SetConverter([this](const std::string& local) { return Convert(mCallbacks.localRecord2AbRecord, local); });
}

AccountLogin::~AccountLogin() {
    // The converter captures this object, and the book can outlive it.
    mBook.SetConverter(nullptr);
}

template <class... Args>
std::function<void(Args...)> AccountLogin::Step(void (AccountLogin::*step)(Args...)) {
    // A step may come up after the login was uninstalled; the weak reference then turns it into
    // nothing.
    return [weak = weak_from_this(), step](Args... args) {
        if (const auto self = weak.lock())
            (*self.*step)(args...);
    };
}

void AccountLogin::Later(void (AccountLogin::*step)()) {
    Core::Get().Post(Core::kMainQueue, Step(step));
}

void AccountLogin::Start(int kind, bool discardLocal) {
    mBook.SetRunning(false);
    mAttempts.push_back({kind, discardLocal});
    // A second attempt waits until End schedules it, so two never overlap.
    if (mAttempts.size() == 1)
        Later(&AccountLogin::Begin);
}

void AccountLogin::Begin() {
    // Stopped again because an earlier attempt's Reconcile may have started syncing since Start.
    mBook.SetRunning(false);
    const int kind = mAttempts.front().kind;
    // mKind is the last login that succeeded, so going from outside kind 2001 to 2002 logs 2001
    // out first.
    if (IsOutsideAccount(mKind) && kind != mKind)
        mCallbacks.logout3rd(mListener, mKind);
    if (!IsOutsideAccount(kind)) {
        OpenBook();
        return;
    }
    mAwaited = Awaited::LoginData;
    mCallbacks.pauseGame(mListener);
    mCallbacks.login3rd(mListener, kind);
}

bool AccountLogin::OnOutsideLoginData(const std::string& json) {
    if (mAwaited != Awaited::LoginData)
        return false;
    mAwaited = Awaited::Nothing;
    Later(HasText(json, "token") ? &AccountLogin::AskOutsideUserInfo : &AccountLogin::Fail);
    return true;
}

void AccountLogin::AskOutsideUserInfo() {
    // Set before the callback, because the game may answer before it returns.
    mAwaited = Awaited::UserInfo;
    mCallbacks.fetchUserInfo3rd(mListener, mAttempts.front().kind);
}

bool AccountLogin::OnOutsideUserInfo(const std::string& json) {
    if (mAwaited != Awaited::UserInfo)
        return false;
    mAwaited = Awaited::Nothing;
    // The backend cannot verify an outside account, so it is still the device that says whose record this is.
    Later(HasText(json, "id") ? &AccountLogin::OpenBook : &AccountLogin::Fail);
    return true;
}

void AccountLogin::OpenBook() {
    mBook.Open(Step(&AccountLogin::Identify));
}

void AccountLogin::Identify() {
    mLink.Post(mLink.settings.loginUrl, "deviceLogin", Json::Object{{"deviceId", mLink.settings.deviceId}},
               Step(&AccountLogin::OnIdentified));
}

void AccountLogin::OnIdentified(const BackendLink::Reply& reply) {
    const Json& data = reply.data;
    if (!data["userId"].IsString() || !data["token"].IsString() || !data["scene"].IsString()) {
        Fail();
        return;
    }
    mLink.identity = {data["userId"].AsString(), data["token"].AsString(), data["scene"].AsString()};
    mLink.Post(mLink.settings.gameUrl, "getRecord", Json::Object(), Step(&AccountLogin::OnRecord));
}

void AccountLogin::OnRecord(const BackendLink::Reply& reply) {
    std::optional<RecordCopy> remote = ReadRecord(reply);
    // Revision 0 means that the backend has no record, so there is nothing to convert. Above 0, a
    // failed conversion fails the login.
    const auto text = remote && remote->revision > 0 ? Convert(mCallbacks.abRecord2LocalRecord, remote->text) : "";
    if (!remote || !text) {
        Fail();
        return;
    }
    // The book compares and keeps records in the game's form.
    remote->text = *text;
    mBook.Reconcile(*remote, mAttempts.front().discardLocal);
    if (mBook.Record().empty())
        CreateRecord();
    End(true);
}

void AccountLogin::CreateRecord() {
    // The hook leaves its answer with the core, in the backend's form. One that cannot be
    // converted becomes an empty text, which Save refuses.
    mCallbacks.asInitAbRecord(mListener);
    if (const auto first = Core::Get().TakeHookAnswer())
        mBook.Save(Convert(mCallbacks.abRecord2LocalRecord, *first).value_or(""));
}

void AccountLogin::Fail() {
    Core::Get().Report("x9_account", "incident=login_failed");
    End(false);
}

void AccountLogin::End(bool succeeded) {
    const int kind = mAttempts.front().kind;
    // Removed before the callbacks run, so that a Start made from one of them is scheduled at once
    // when no other attempt waits.
    mAttempts.pop_front();
    if (!mAttempts.empty())
        Later(&AccountLogin::Begin);
    if (succeeded)
        mKind = kind;

    // A copy, so that the texts handed out outlast a callback that sets another account.
    const BackendLink::Identity identity = mLink.identity;
    if (IsOutsideAccount(kind))
        mCallbacks.resumeGame(mListener);
    if (succeeded)
        mCallbacks.afterLoginSuc(mListener, identity.userId.c_str(), identity.token.c_str(), identity.scene.c_str(),
                                 kind);
    else
        mCallbacks.afterLoginFail(mListener, identity.userId.c_str());
}

std::optional<std::string> AccountLogin::Convert(RecordHook hook, const std::string& record) const {
    hook(mListener, record.data(), int(record.size()));
    std::optional<std::string> answer = Core::Get().TakeHookAnswer();
    // An empty answer counts as a failed conversion.
    return answer && !answer->empty() ? std::move(answer) : std::nullopt;
}

} // namespace vexa::native

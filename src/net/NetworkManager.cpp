#include "net/NetworkManager.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "framework/Debuger.h"
#include "framework/TimeManager.h"
#include "net/ServerAPI.h"
#include "net/X9SdkHandler.h"
#include "net/bindings/HttpNative.h"
#include "platform/base/Trace.h"
#include "platform/engine/Time.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/UIConfirmPanel.h"
#include "ui/home/settings/GiftCodes.h"
#include "ui/shop/sign/UISignPanel.h"

namespace vexa {
namespace {

constexpr int kNoConnection = -1;
constexpr double kFreshReplySeconds = 1;

bool IsHttpSuccess(int status) {
    return status / 100 == 2;
}

void LogTransportFailure(int resultCode) {
    if (resultCode == kNoConnection)
        Debuger::Log("网络连接错误 请检查网络设置 -1");
    else
        Log::Error("网络未知错误{}", resultCode);
}

void SetClock(std::int64_t serverTime, double sentAt) {
    if (serverTime <= 0)
        return;
    // A reply that lay waiting while the game was suspended tells the time of back then.
    const double age = Time::Real() - sentAt;
    TimeManager::Instance().SetServerTime(serverTime + (age > kFreshReplySeconds ? std::llround(age * 1000) : 0));
}

} // namespace

bool NetworkManager::Init() {
    subject.Register(mObserver);
    UIManager::Instance().subject.Register(mUIObserver);
    mObserver.BindEvt(NetEvent::BeginLogin, {this, &NetworkManager::BeginLogin});
    mUIObserver.BindEvtN(UIEvt::PanelOpen, {this, &NetworkManager::MainUIOpen});
    RegisterValueHandlers();
    return true;
}

void NetworkManager::RegisterValueHandlers() {
    // The answers that pay, or that the caches must hear, even when the screen that asked is gone.
    SetValueHandler(ServerAPI::DoSign, [](bool succeeded, const std::string& data, std::int64_t serverTime) {
        UISignPanel::SignSuccesCallback(succeeded, data, serverTime);
    });
    SetRefusalHandler(ServerAPI::DoSign, [](int code) { UISignPanel::SignRefused(code); });
    SetRefusalHandler(ServerAPI::ActivityCode, {}); // the gift code's page waits on it
    SetValueHandler(ServerAPI::DoVideo, {this, &NetworkManager::VideoPostCallback});
    // The code is the request's, which is kept with it across a start.
    SetValueHandler(ServerAPI::ActivityCode, [this](bool succeeded, const std::string& data, std::int64_t) {
        if (!succeeded)
            return;
        const Json request = Json::Parse(AnsweredRequest());
        const Json& code = request["GiftKey"];
        GiftCodes::Get().Receive(data, code.IsString() ? code.AsString() : std::string());
    });
}

void NetworkManager::Fini() {
    mObserver.UnbindEvt(NetEvent::BeginLogin, {this, &NetworkManager::BeginLogin});
    mUIObserver.UnbindEvtN(UIEvt::PanelOpen, {this, &NetworkManager::MainUIOpen});
    subject.Unregister(mObserver);
    UIManager::Instance().subject.Unregister(mUIObserver);
    if (GameConfig::kUseAccountBook)
        X9SdkHandler::Instance().onAppQuit();
}

void NetworkManager::LogicFrame() {
    if (GameConfig::kUseAccountBook)
        X9SdkHandler::Instance().onUpdate();
    SendWaiting();
}

void NetworkManager::OnApplicationPause(bool pause) {
    if (GameConfig::kUseAccountBook)
        X9SdkHandler::Instance().onAppPause(pause);
}

std::string NetworkManager::SendHttpRequest(std::string_view funName, const HttpRequestBase& request) {
    return Send(funName, &request, request.callback);
}

std::string NetworkManager::SendHttpRequest(std::string_view funName, HttpCallback callback) {
    return Send(funName, nullptr, std::move(callback));
}

void NetworkManager::SendHttpRequest(std::string_view funName) {
    Post(funName, nullptr, "");
}

void NetworkManager::RemoveRequest(const std::string& key) {
    mRequestList.erase(key);
}

std::string NetworkManager::Send(std::string_view funName, const HttpRequestBase* body, HttpCallback callback) {
    std::string key = std::to_string(++mLastKey);
    if (!Post(funName, body, key))
        return "";
    mRequestList.emplace(key, std::move(callback));
    return key;
}

bool NetworkManager::Post(std::string_view funName, const HttpRequestBase* body, const std::string& key) try {
    HttpNative::HttpCallbackDelegate onReply;
    if (!key.empty())
        onReply = [key, sentAt = Time::Real()](bool completed, const std::string& url, int resultCode,
                                               const std::string& reply, void*) {
            Instance().RequestCallback(key, sentAt, completed, url, resultCode, reply);
        };
    const Json json = body ? ToJson(*body) : Json();
    return Transmit(funName, body ? &json : nullptr, std::move(onReply));
} catch (const std::exception& failure) {
    Log::Error("网络发送请求异常 {}", failure.what());
    return false;
}

bool NetworkManager::Transmit(std::string_view funName, const Json* body, HttpNative::HttpCallbackDelegate onReply) {
    if (!GameConfig::kUseAccountBook)
        return false;
    Trace::Report("request", std::string(funName), body ? *body : Json());

    auto request = HttpNative::HttpRequest::create(HttpNative::EHttpType::HTTP_POST);
    request.setUrl(fmt::format("{}{}{}", GameConfig::BaseGameUrl(), kApiPath, funName)).setHeaderPartten(kHeaderSet);
    if (body)
        request.asRawJsonBody().setRawBody(body->Dump());
    return request.send(std::move(onReply), CoreNative::x9core_getMainRecvQueue());
}

void NetworkManager::RequestCallback(const std::string& key, double sentAt, bool completed, const std::string& url,
                                     int resultCode, const std::string& body) try {
    // Taken out first: the callback may send or remove requests, or throw.
    const auto pending = mRequestList.extract(key);
    const auto envelope = ReadEnvelope(completed, url, resultCode, body);
    if (!envelope) {
        // The day's data is asked for again once the backend answers.
        if (key == mUserDataKey || key == mActivityKey) {
            (key == mUserDataKey ? mWantsUserData : mWantsActivityData) = true;
            WaitAfterFailure();
        }
        return;
    }

    if (envelope->code != HttpRespondBase::kSuccess) {
        Log::Error("服务器返回错误 {} {}", envelope->code, body);
        Log::Error("Url {}", url);
        const bool needsLogin = envelope->code == HttpRespondBase::kInvalidUser;
        ShowError("Net_Text2", envelope->code, needsLogin ? Action(this, &NetworkManager::OnReLogin) : Action());
    } else if (pending && pending.mapped()) {
        SetClock(envelope->time, sentAt);
        pending.mapped()(true, envelope->data, envelope->time);
    }
} catch (const std::exception& failure) {
    Log::Error("网络回调错误 {}", failure.what());
}

std::optional<HttpRespondBase> NetworkManager::ReadEnvelope(bool completed, const std::string& url, int resultCode,
                                                            const std::string& body) {
    auto envelope = completed ? CommonTools::Deserialization<HttpRespondBase>(body) : std::nullopt;
    // An error page in JSON has no code, and must not pass for a success.
    const bool isRefusal = envelope && envelope->code != HttpRespondBase::kSuccess;
    if (!completed || (!IsHttpSuccess(resultCode) && !isRefusal)) {
        LogTransportFailure(resultCode);
        return std::nullopt;
    }
    if (!envelope)
        Log::Error("szBody: {} url:{}", body, url);
    return envelope;
}

void NetworkManager::ShowError(const char* textKey, int code, Action recovery) {
    ShowDialog(fmt::format("{}\n{}", CommonTools::FormatLan(textKey), code), std::move(recovery));
}

void NetworkManager::ShowDialog(std::string text, Action recovery) {
    // There is only one dialog, and it says what its OK will do. An error that asks for nothing but an OK leaves a
    // dialog whose OK leads back in as it is.
    if (!recovery && mRecovery && UIManager::IsPanelShow<UIConfirmPanel>())
        return;
    mRecovery = std::move(recovery);
    UIConfirmPanel::ShowConfirm(std::move(text), Action(this, [this] { std::exchange(mRecovery, {})(); }));
}

} // namespace vexa

// The outbox.

namespace vexa {
namespace {

constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 30;

/// A refusal after which the backend has not applied the request, and will once it can: a login to renew, or a failure
/// of the backend's own (its store unreachable, a lock held too long, the account's writes past their budget), which
/// is an outage like any other. The write stays in the outbox and goes again, however long that takes, since giving it
/// up would take back what the player was shown.
bool IsToBeSentAgain(int code) {
    return code == HttpRespondBase::kInvalidUser || code == HttpRespondBase::kServerError;
}

} // namespace

void NetworkManager::PostValue(std::string_view funName, Json body, HttpCallback callback) {
    const std::string id = AbNative::x9ab_post(funName, body.Dump());
    if (id.empty()) {
        // Without an account store there is nowhere to keep it: it goes out once, as a plain request.
        const std::string key = std::to_string(++mLastKey);
        if (Transmit(funName, &body,
                     [key, sentAt = Time::Real()](bool completed, const std::string& url, int code,
                                                  const std::string& reply, void*) {
                         Instance().RequestCallback(key, sentAt, completed, url, code, reply);
                     }))
            mRequestList.emplace(key, std::move(callback));
        return;
    }
    ++mValuesPosted;
    mOutbox.push_back({id, std::string(funName), body.Dump()});
    if (callback)
        mValueCallbacks.emplace(id, std::move(callback));
}

void NetworkManager::SetValueHandler(std::string_view funName, HttpCallback handler) {
    mValueHandlers.insert_or_assign(std::string(funName), std::move(handler));
}

void NetworkManager::SetRefusalHandler(std::string_view funName, Delegate<void(int code)> handler) {
    mRefusalHandlers.insert_or_assign(std::string(funName), std::move(handler));
}

void NetworkManager::SendWaiting() {
    if (!mIsLoggedIn || mIsSendingValue || Time::Real() < mRetryAt)
        return;
    if (!mOutbox.empty()) {
        SendNextValue();
        return;
    }
    // What the backend answers now includes everything that the device sent it.
    if (std::exchange(mWantsUserData, false))
        SendUserDataRequest();
    if (std::exchange(mWantsActivityData, false))
        RequestActivityData();
}

void NetworkManager::SendNextValue() try {
    const AbNative::Outgoing& next = mOutbox.front();
    Json body = Json::Parse(next.body);
    if (body.IsObject())
        body.Set("requestId", next.id);
    mIsSendingValue = Transmit(next.endpoint, &body,
                               [id = next.id, sentAt = Time::Real()](bool completed, const std::string& url,
                                                                     int resultCode, const std::string& reply, void*) {
                                   Instance().OnValueReply(id, sentAt, completed, url, resultCode, reply);
                               });
    if (!mIsSendingValue)
        WaitAfterFailure();
} catch (const std::exception& failure) {
    Log::Error("网络发送请求异常 {}", failure.what());
    WaitAfterFailure();
}

void NetworkManager::OnValueReply(const std::string& requestId, double sentAt, bool completed, const std::string& url,
                                  int resultCode, const std::string& body) try {
    mIsSendingValue = false;
    const bool isLost =
        (mAnswersToLose > 0 && mAnswersToLose-- > 0) || (mLosesFirstAnswers && mAnswersLost.insert(requestId).second);
    const auto envelope = ReadEnvelope(completed && !isLost, url, resultCode, body);
    const bool isFront = !mOutbox.empty() && mOutbox.front().id == requestId;
    if (!envelope || IsToBeSentAgain(envelope->code)) {
        if (envelope && envelope->code == HttpRespondBase::kInvalidUser) {
            mIsLoggedIn = false;
            ShowError("Net_Text2", envelope->code, Action(this, &NetworkManager::OnReLogin));
        }
        WaitAfterFailure();
        return;
    }
    mFailuresInARow = 0;
    mRetryAt = 0;
    if (!isFront)
        return;
    const std::string endpoint = std::move(mOutbox.front().endpoint);
    std::string request = std::move(mOutbox.front().body);
    mOutbox.pop_front();
    // Leaves the store in the transaction that keeps what the answer changes.
    AbNative::x9ab_deliver(requestId);
    const auto callback = mValueCallbacks.extract(requestId);
    if (envelope->code != HttpRespondBase::kSuccess) {
        Log::Error("服务器返回错误 {} {}", envelope->code, body);
        GiveUpValue(endpoint, callback.empty() ? HttpCallback() : callback.mapped(), envelope->code);
        return;
    }
    SetClock(envelope->time, sentAt);
    HttpCallback hears = callback.empty() ? HttpCallback() : callback.mapped();
    if (const auto handler = mValueHandlers.find(endpoint); !hears && handler != mValueHandlers.end())
        hears = handler->second;
    if (hears) {
        mAnsweredRequest = std::move(request);
        hears(true, envelope->data, envelope->time);
        mAnsweredRequest.clear();
    }
} catch (const std::exception& failure) {
    Log::Error("网络回调错误 {}", failure.what());
}

void NetworkManager::GiveUpValue(const std::string& endpoint, HttpCallback callback, int code) {
    if (const auto handler = mRefusalHandlers.find(endpoint); handler != mRefusalHandlers.end()) {
        ShowError("Net_Text2", code, Action());
        if (handler->second)
            handler->second(code);
    } else {
        // Nobody waits on it: what the device did stays with the player until the backend's data comes, which then
        // has the last word.
        mWantsUserData = true;
    }
    if (callback)
        callback(false, "", 0);
}

void NetworkManager::WaitAfterFailure() {
    mRetryAt = Time::Real() + std::min(kFirstRetrySeconds * (1 << std::min(mFailuresInARow, 5)), kLongestRetrySeconds);
    ++mFailuresInARow;
}

} // namespace vexa

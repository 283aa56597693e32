#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/SubModule.h"
#include "framework/Subject.h"
#include "framework/events/NetEvent.h"
#include "framework/events/UIEvt.h"
#include "net/HttpRequestBase.h"
#include "net/HttpRespondBase.h"
#include "net/bindings/AbNative.h"
#include "net/bindings/HttpNative.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// The game's client of the backend. It posts requests and hands each reply to its requester or shows an error
/// dialog; it logs in, opens the first screen, and recovers when the account falls out of sync.
///
/// A plain request is posted once: if the backend cannot be reached, nobody hears of it. A request that carries value
/// goes through the outbox instead (`PostValue`), and the day's data is fetched again until the backend answers.
class NetworkManager : public SubModule<NetworkManager> {
public:
    /// The start scene raises BeginLogin here once every module is up.
    Subject<NetEvent> subject;

    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;
    void OnApplicationPause(bool pause) override;

    /// Posts a record to an endpoint of ServerAPI. Answers the key of the request; empty when nothing was sent.
    std::string SendHttpRequest(std::string_view funName, const HttpRequestBase& request);
    /// These two post no body.
    std::string SendHttpRequest(std::string_view funName, HttpCallback callback);
    void SendHttpRequest(std::string_view funName);
    /// Keeps a request that carries value in the account store's outbox, committed with the record at the end of this
    /// frame, and sends it once logged in, oldest first and one at a time, again after an outage or a start, until the
    /// backend answers it. Its body gets a "requestId" of the device's own, by which the backend tells a repeat and
    /// answers it as the first time. `callback` hears the answer in this run, a refusal as a failure; after a start
    /// the endpoint's handler hears a success. A backend that fails on it (-1000) has it sent again, as after an
    /// outage, for as long as it fails. Games call this through
    /// GlobalData::SendValue.
    void PostValue(std::string_view funName, Json body, HttpCallback callback);
    /// Hears the successful answers to that endpoint's requests that have no callback of their own, as those that a
    /// start sent again.
    void SetValueHandler(std::string_view funName, HttpCallback handler);
    /// While an answer to a write that carries value is heard: that write's body, as it was sent.
    const std::string& AnsweredRequest() const { return mAnsweredRequest; }
    /// The player waits on that endpoint's answers: a refusal for good shows the error dialog, and then `handler` (if
    /// any) hears its code and mends what the device assumed. The request has changed nothing there. A refused write
    /// that nobody waits on is dropped without a word, and the day's data is asked for again, so that the device takes
    /// the backend's word.
    void SetRefusalHandler(std::string_view funName, Delegate<void(int code)> handler);
    /// For trying out a broken line: the next answers to writes that carry value are taken as transfers that failed
    /// after the backend had done its part.
    void LoseNextAnswers(int count) { mAnswersToLose = count; }
    /// The same for the first answer to each such write from now on; the write's next try hears its answer.
    void LoseFirstAnswers() { mLosesFirstAnswers = true; }
    /// The requests that carry value and wait for an answer.
    size_t WaitingValues() const { return mOutbox.size(); }
    /// The reply to that request will reach no callback, though an error still shows its dialog.
    void RemoveRequest(const std::string& key);

    /// Fetches the user data and the event schedule, each only if its cache is empty.
    void LoadUserData();
    /// Empties both caches first.
    void ReloadUserData();
    void RequestActivityData();
    /// The reply handler for the video of the sign-in screen.
    void VideoPostCallback(bool succeeded, const std::string& data, std::int64_t serverTime);

    /// Without `needInitHttp`, the caller has already started the native core and its HTTP library.
    void Login(bool needInitHttp);
    /// What the account library reports.
    void LoginResult(bool result, const std::string& userId, const std::string& token, const std::string& scene);
    void DataOutSync(int code, const std::string& outSyncToken);

    /// Uploads an account that an early build kept in files, once for each version, and then logs in. Dormant.
    void ChangeServerFix(const std::string& backendUrl = kMigrationUrl);

private:
    static constexpr const char* kApiPath = "/trelvan/api/";
    static constexpr const char* kMigrationUrl = "http://127.0.0.1:8480";
    static constexpr const char* kHeaderSet = "game_vexa_headers";

    friend class Singleton<NetworkManager>;
    NetworkManager() = default;

    std::string Send(std::string_view funName, const HttpRequestBase* body, HttpCallback callback);
    /// With an empty key, nothing handles the reply.
    bool Post(std::string_view funName, const HttpRequestBase* body, const std::string& key);
    bool Transmit(std::string_view funName, const Json* body, HttpNative::HttpCallbackDelegate onReply);

    /// The endpoints' handlers of the answers to writes that carry value.
    void RegisterValueHandlers();
    /// Sends what waits: the oldest request of the outbox, then the day's data that a failure or the outbox held back.
    void SendWaiting();
    void SendNextValue();
    void OnValueReply(const std::string& requestId, double sentAt, bool completed, const std::string& url,
                      int resultCode, const std::string& body);
    /// After a transfer that failed: waits a second, doubling with each failure in a row up to half a minute.
    void WaitAfterFailure();
    void SendUserDataRequest();
    void RequestCallback(const std::string& key, double sentAt, bool completed, const std::string& url, int resultCode,
                         const std::string& body);
    /// The envelope of a reply; none, and a line in the log, for a transfer that did not bring one.
    static std::optional<HttpRespondBase> ReadEnvelope(bool completed, const std::string& url, int resultCode,
                                                       const std::string& body);
    void ShowError(const char* textKey, int code, Action recovery);
    /// The backend has refused the write at the front of the outbox for good.
    void GiveUpValue(const std::string& endpoint, HttpCallback callback, int code);
    void ShowDialog(std::string text, Action recovery);
    static void AddHeaders(const char* set, const std::string& userId, const std::string& token,
                           const std::string& scene, int gameId);

    void BeginLogin();
    void RequestLogin();
    void OnLoginFailed();
    /// Says that the data is from a newer version, and quits: playing on would save over what this version cannot keep.
    void StopForNewerVersion();
    void ReplaceDamagedRecord();
    void OnLoggedIn();
    void EnterGame();
    void MainUIOpen(const EventValues<UIEvt::PanelOpen>& values);
    void LoginPostCallback(bool succeeded, const std::string& data, std::int64_t serverTime);
    void ActivityPostCallback(bool succeeded, const std::string& data, std::int64_t serverTime);
    void OnReLogin();
    void OnOutSyncConfirm();

    void ChangeServerFixCallBack(bool completed, const std::string& url, int resultCode, const std::string& body);

    /// The outbox as the account store holds it, oldest first.
    std::deque<AbNative::Outgoing> mOutbox;
    /// The callbacks of this run's requests of the outbox, by request id.
    std::map<std::string, HttpCallback> mValueCallbacks;
    std::map<std::string, HttpCallback, std::less<>> mValueHandlers;
    std::map<std::string, Delegate<void(int code)>, std::less<>> mRefusalHandlers;
    bool mIsSendingValue = false;
    std::string mAnsweredRequest;
    /// The headers carry a login that the backend took.
    bool mIsLoggedIn = false;
    int mFailuresInARow = 0;
    /// Real time before which nothing waiting is sent again.
    double mRetryAt = 0;
    /// The day's data is wanted and has not come: it was held back by the outbox, or its request failed.
    bool mWantsUserData = false;
    bool mWantsActivityData = false;
    std::string mUserDataKey;
    std::string mActivityKey;
    /// Counts the requests put in the outbox, so that a user-data reply asked for before the last of them is known as
    /// older than the device's own changes.
    int mValuesPosted = 0;
    int mValuesPostedAtUserDataRequest = 0;
    int mAnswersToLose = 0;
    bool mLosesFirstAnswers = false;
    std::set<std::string> mAnswersLost; // the requests whose first answer was lost

    /// The callbacks of the requests that wait for a reply, by key.
    std::map<std::string, HttpCallback> mRequestList;
    int mLastKey = 0;
    /// From the start of a login until its first success.
    bool mFirstConnect = false;
    /// The record that the last login gave could not be read, and the backend's is being pulled.
    bool mIsReplacingRecord = false;
    /// What confirming the error dialog does to get the player back in.
    Action mRecovery;
    Observer<NetEvent> mObserver;
    Observer<UIEvt> mUIObserver;
};

} // namespace vexa

/*
 * Takes the player from the start of a login to the first screen and then brings in the day's
 * data. A login asks the account library, whose answer comes back in LoginResult; that sets the
 * request headers, loads the record and then enters the game, pulls the record anew, offers a
 * retry or stops. Once the player is in, the user data and the event schedule are requested
 * separately, and their replies fill the caches of GlobalData before listeners are notified.
 * Falling out of sync leads through an error dialog back to a login. mIsLoggedIn is false
 * meanwhile, which keeps the outbox from sending.
 */
#include "net/NetworkManager.h"

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/DailyTaskManager.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/Debuger.h"
#include "framework/TimeManager.h"
#include "game/GameManager.h"
#include "net/BuglyManager.h"
#include "net/HttpRequests.h"
#include "net/HttpResponses.h"
#include "net/X9SdkHandler.h"
#include "net/bindings/HttpNative.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "sdk/ADManager.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/guides/UIBeginerGuidePanel.h"
#include "ui/battle/guides/UIFakeHandPanel.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/WaitPanels.h"
#include "ui/home/UIMainPanel.h"
#include "ui/home/settings/GiftCodes.h"

// Logging in, fetching the day's data, and getting back in after the account has fallen out of sync.
namespace vexa {
namespace {

/// Clears the screen for a new login, whose success opens the first screen again.
void StartOver() {
    AbNative::x9ab_clearWaitingRestartGame();
    GameManager::Instance().LeaveGame(true); // the level ends unfinished: a continue bought in it is paid back
    UIManager::HideAllUI();
    // Opened after HideAllUI, which would otherwise take it down too; LoginResult hides it.
    UIManager::OpenUI<UINetWaitPanel>();
}

/// A player who has not yet won a star goes straight into the first level.
void OpenFirstScreen() {
    if (GlobalData::GetLevelStar(1) > 0) {
        UIManager::OpenUI<UIMainPanel>();
        return;
    }
    UIManager::HideAllUI();
    GlobalData::SetGameMode(GameMode::Normal);
    UIManager::OpenUI<UIBattlePanel>(1);
    UIManager::OpenUI<UIBeginerGuidePanel>(1);
    UIManager::OpenUI<UIFakeHandPanel>();
}

// Reads the creation time from the cached user data, so it must run after the reply's values have
// been stored. A record that already has a time keeps it; an absent and an empty one are treated
// alike.
void AdoptCreationTime() {
    if (!GlobalData::Record().CreateTime.value_or("").empty())
        return;
    GlobalData::SafeModifyValue([](GameRecord& record) {
        record.CreateTime = GlobalData::GetUserData(UserMainKey::UserBaseInfo, UserDataKey::CreateTime);
    });
    // The day of play is known only now; the rest of what entering the game sets has gone already.
    AnalyticsThinkingdata::Instance().SetDaysSinceRegister();
}

void Announce(DataEvt event) {
    GlobalData::Instance().subject.Notify(event);
}

} // namespace

void NetworkManager::BeginLogin() {
    if (Prefs::IsFromNewerVersion())
        GlobalData::NoteNewerVersion();
    if (GlobalData::IsFromNewerVersion())
        StopForNewerVersion();
    else if (GameConfig::kUseAccountBook)
        Login(true);
}

// mFirstConnect has to be set before RequestLogin, which picks quicklogin by it. It stays set
// through failed attempts, so a retry from the failure dialog is a quicklogin again.
void NetworkManager::Login(bool needInitHttp) {
    GlobalData::SetUserName(SDKHelper::GetDeviceId(true));
    X9SdkHandler::Instance().onStart(GlobalData::UserName(), needInitHttp);
    mFirstConnect = true;
    RequestLogin();
}

void NetworkManager::RequestLogin() {
    mIsLoggedIn = false;
    UIManager::OpenUI<UINetWaitPanel>();
    if (mFirstConnect)
        X9SdkHandler::Instance().quicklogin();
    else
        AbLoginNative::x9ablogin_reLogin();
}

void NetworkManager::LoginResult(bool result, const std::string& userId, const std::string& token,
                                 const std::string& scene) {
    // Cleared whatever the result, so the flag covers just one answer. If the record pulled anew
    // cannot be loaded either, the player gets the failure dialog instead of an endless round of
    // pulls.
    const bool wasReplacingRecord = std::exchange(mIsReplacingRecord, false);
    UIManager::HideUI<UINetWaitPanel>();
    if (!result) {
        OnLoginFailed();
        return;
    }

    Debuger::LogFormat("LoginSuccess {} {}", userId, scene);
    // Fills the header set that Transmit names on every request, so it comes before anything below
    // can send.
    AddHeaders(kHeaderSet, userId, token, scene, GameConfig::GameId());
    SDKManager::Instance().LoginThinkingData(userId);
    GlobalData::SetUserId(userId);
    GlobalData::SetUserToken(token);
    GlobalData::SetSceneID(scene);

    const bool isLoaded = !GlobalData::IsFromNewerVersion() && GlobalData::LoadData();
    // Asked again because loading may have raised the flag, and asked before isLoaded: data from a
    // newer version must not be mistaken for a damaged record and replaced.
    if (GlobalData::IsFromNewerVersion())
        StopForNewerVersion();
    else if (isLoaded)
        OnLoggedIn();
    else if (wasReplacingRecord)
        OnLoginFailed();
    else
        ReplaceDamagedRecord();
}

void NetworkManager::AddHeaders(const char* set, const std::string& userId, const std::string& token,
                                const std::string& scene, int gameId) {
    HttpNative::x9http_addHeaderPartten(set, "userid", userId);
    HttpNative::x9http_addHeaderPartten(set, "version", SDKHelper::GetVersionCode());
    HttpNative::x9http_addHeaderPartten(set, "channelId", "50");
    HttpNative::x9http_addHeaderPartten(set, "protocolVer", "1");
    HttpNative::x9http_addHeaderPartten(set, "token", token);
    HttpNative::x9http_addHeaderPartten(set, "gameid", std::to_string(gameId));
    HttpNative::x9http_addHeaderPartten(set, "scene", scene);
}

void NetworkManager::OnLoginFailed() {
    Debuger::Log("LoginFail");
    ShowDialog(CommonTools::FormatLan("Net_Text1"), {this, &NetworkManager::RequestLogin});
}

void NetworkManager::StopForNewerVersion() {
    Log::Warning("the player's data comes from a newer version of the game: stopping before anything is saved");
    // Since this dialog has a recovery, a later error that needs nothing but an OK does not
    // replace it.
    ShowDialog(CommonTools::FormatLan("Net_NewerData"), {this, [] { Engine::RequestQuit(); }});
}

void NetworkManager::ReplaceDamagedRecord() {
    mIsLoggedIn = false;
    mIsReplacingRecord = true;
    UIManager::OpenUI<UINetWaitPanel>();
    AbLoginNative::x9ablogin_rePull();
}

void NetworkManager::OnLoggedIn() {
    // What the outbox held at the last stop goes out first; a request in flight keeps its place at the front.
    mOutbox.clear();
    // Filled before EnterGame and ReloadUserData, because LoadUserData looks at whether the outbox
    // is empty to decide if the user data may be asked for now.
    for (AbNative::Outgoing& request : AbNative::x9ab_loadOutbox())
        mOutbox.push_back(std::move(request));
    mIsLoggedIn = true;
    GlobalData::RepayContinue(); // before anything is shown: a level cut short by a kill had nothing for them
    EnterGame();
    // Cleared only after EnterGame: while it is set, MainUIOpen ignores the main panel's opening,
    // so the data is not requested twice. A later login skips the reload and keeps the caches.
    if (std::exchange(mFirstConnect, false))
        ReloadUserData();
    SDKManager::Instance().PayLogin();
    SDKManager::Instance().SetClearAD();
    BuglyManager::Instance().SetUserID(GlobalData::UserId());
}

void NetworkManager::EnterGame() {
    SDKManager::Instance().Login();
    AnalyticsThinkingdata::Instance().EnterGame();
    // A gift code's reward that was shown when the game stopped is the player's.
    GiftCodes::Credit();
    OpenFirstScreen();
}

// LoadUserData passes over a cache that is filled, so both are emptied to force a fetch.
void NetworkManager::ReloadUserData() {
    GlobalData::ClearUserData();
    GlobalData::ClearActivityData();
    LoadUserData();
}

void NetworkManager::LoadUserData() {
    // A reply that overtook the device's own changes would take them back: those go first.
    if (!GlobalData::IsHaveUserData()) {
        // With writes still waiting, only the wish is noted; SendWaiting makes the request once
        // the outbox has drained.
        if (mOutbox.empty())
            SendUserDataRequest();
        else
            mWantsUserData = true;
    }
    if (!GlobalData::IsHaveActivityData())
        RequestActivityData();
}

// Notes how many values had been posted when the data was asked for. If that was 3 and PostValue
// makes it 4 before the reply comes, LoginPostCallback sees 4 against 3, drops the reply and has
// the data asked for again. The key lets RequestCallback recognise this request when its transfer
// fails and schedule another.
void NetworkManager::SendUserDataRequest() {
    mValuesPostedAtUserDataRequest = mValuesPosted;
    mUserDataKey = SendHttpRequest(ServerAPI::DoLogin, HttpCallback(this, &NetworkManager::LoginPostCallback));
}

void NetworkManager::RequestActivityData() {
    HttpRequestActivity request;
    request.platform = ServerAPI::Platform;
    request.code = SDKHelper::GetVersionCode();
    request.callback = {this, &NetworkManager::ActivityPostCallback};
    mActivityKey = SendHttpRequest(ServerAPI::Activity, request);
}

void NetworkManager::MainUIOpen(const EventValues<UIEvt::PanelOpen>& values) {
    if (!mFirstConnect && values.Get<0>() == "UIMainPanel")
        LoadUserData();
}

// The success flag is ignored because RequestCallback runs a plain request's callback only on
// success.
void NetworkManager::LoginPostCallback(bool, const std::string& data, std::int64_t serverTime) try {
    // Asked for before a change that is still on its way: the backend's data would take that change back.
    if (mValuesPosted != mValuesPostedAtUserDataRequest) {
        mWantsUserData = true;
        return;
    }
    // The data is the bare map, so it is wrapped to fit the record: {"a":[]} becomes
    // {"userData":{"a":[]}}.
    if (const auto reply = CommonTools::Deserialization<HttpRespondUserData>(R"({"userData":)" + data + "}")) {
        for (const auto& [mainKey, values] : reply->userData)
            GlobalData::UpdateUserData(mainKey, values);
        GlobalData::UserDataArrived();
    }
    AdoptCreationTime();
    TimeManager::Instance().SetLastLoginTime(serverTime);
    ADManager::CountHeldRewardVideos();

    // Listeners are told last, when the values, the creation time and the login time are in place
    // for them to read.
    Announce(DataEvt::SignState);
    ActivityManager::DataChange();
    ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
    Announce(DataEvt::ActivityChange);
    Announce(DataEvt::LoginEnd);
    DailyTaskManager::Instance().EnterGame();
} catch (const std::exception& failure) {
    Log::Error("userdate 更新错误 {}", failure.what());
}

// Rows that cannot be read leave the cached schedule as it was, and listeners are notified either
// way.
void NetworkManager::ActivityPostCallback(bool, const std::string& data, std::int64_t) {
    if (const auto rows = CommonTools::Deserialization<std::vector<ActivityData>>(data))
        GlobalData::SaveActivityData(*rows);
    ActivityManager::DataChange();
    ActivityManager::SubjectMsg(ActivityEvt::ActivityDataCallBack);
    Announce(DataEvt::ActivityChange);
}

void NetworkManager::VideoPostCallback(bool succeeded, const std::string& data, std::int64_t) {
    if (!succeeded)
        return; // refused: the day's data, asked for again, brings the count
    // The answer is a single entry, not the whole map, so only the video key is updated.
    if (const auto entry = CommonTools::Deserialization<UserData>(data))
        GlobalData::UpdateUserData(UserMainKey::Video, *entry);
    Announce(DataEvt::SignState);
}

// The level is left at once, before the player confirms anything. An invalid user id needs a new
// login, while any other code keeps the login and pulls the account's data again.
void NetworkManager::DataOutSync(int code, const std::string&) {
    Debuger::LogErrorFormat("DataOutSync {}", code);
    GameManager::Instance().LeaveGame(true);
    if (code == int(AbNative::eErrCode::UserIdInvalid))
        ShowError("Net_Text3", code, {this, &NetworkManager::OnReLogin});
    else
        ShowError("Net_Text2", code, {this, &NetworkManager::OnOutSyncConfirm});
}

// Also the recovery for an invalid-user reply to a request. Writes in the outbox stay there and go
// out after the next successful login.
void NetworkManager::OnReLogin() try {
    mIsLoggedIn = false;
    StartOver();
    AbLoginNative::x9ablogin_reLogin();
} catch (const std::exception& failure) {
    Log::Error("重新登录异常 {}", failure.what());
}

void NetworkManager::OnOutSyncConfirm() try {
    mIsLoggedIn = false;
    StartOver();
    AbLoginNative::x9ablogin_rePull();
} catch (const std::exception& failure) {
    Log::Error("不同步重新拉取数据异常 {}", failure.what());
}

} // namespace vexa

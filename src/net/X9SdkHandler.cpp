#include "net/X9SdkHandler.h"

#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "net/NetworkManager.h"
#include "net/bindings/HttpNative.h"
#include "net/bindings/ObjectStore.h"
#include "platform/engine/Device.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa {
namespace {

constexpr int kHandleCount = 100;

/// Lets a simulated run wait for the replies that are on their way.
class NativeWork final : public EngineService {
    void Settle() override { CoreNative::x9core_settle(); }
};

} // namespace

X9SdkHandler::~X9SdkHandler() {
    Guard([this] { onAppQuit(); });
}

void X9SdkHandler::StartCoreAndHttp() {
    CoreNative::x9core_init("vexa", *this, kHandleCount);
    mIsCoreStarted = true;
    CoreNative::x9core_setDataFolder(Device::Current().dataFolder);
    HttpNative::x9http_install();
    Engine::Service<NativeWork>();
}

void X9SdkHandler::onStart(const std::string& deviceID, bool needInitHttp) {
    if (mState != EManagerState::MgrState_Uninited)
        return;
    mState = EManagerState::MgrState_Inited;
    if (needInitHttp)
        StartCoreAndHttp();
    AbLoginNative::x9ablogin_install(*this, false);
    AbLoginNative::x9ablogin_setSyncUrl(GameConfig::BaseLoginUrl(), GameConfig::BaseGameUrl(), "trelvan");
    AbLoginNative::x9ablogin_setNecessaryHeaders(GameConfig::GameId(), "gp", deviceID);
    AbNative::x9ab_install(*this);
}

void X9SdkHandler::quicklogin() {
    AbLoginNative::x9ablogin_quickLogin();
}

void X9SdkHandler::onUpdate() {
    CoreNative::x9core_tick(0);
}

void X9SdkHandler::onAppPause(bool isPause) {
    if (mState != EManagerState::MgrState_Inited)
        return;
    if (isPause)
        CoreNative::x9core_pause();
    else
        CoreNative::x9core_resume();
}

void X9SdkHandler::onAppQuit() {
    mState = EManagerState::MgrState_Uninited;
    if (!std::exchange(mIsCoreStarted, false))
        return;
    // A paused tick delivers nothing to the game, and sends the last changes on their way.
    CoreNative::x9core_pause();
    onUpdate();
    AbLoginNative::x9ablogin_uninstalls();
    AbNative::x9ab_uninstalls();
    HttpNative::x9http_uninstalls();
    CoreNative::x9core_destroy();
    ObjectStore::Init(0);
}

void X9SdkHandler::ForceSyncCallback(bool, int, int, const std::string&) {
    Log::Info("=== ForceSyncCallback");
}

void X9SdkHandler::OnReportRow(const std::string& table, const std::string& data) {
    // It comes before the login's result.
    if (table == "x9_account" && data == "incident=newer_copy")
        GlobalData::NoteNewerVersion();
    AnalyticsThinkingdata::Instance().BreakDownReportRow(table, data);
}

void X9SdkHandler::OnOutSync(AbNative::eErrCode outSyncCode, const std::string& outSyncToken) {
    NetworkManager::Instance().DataOutSync(int(outSyncCode), outSyncToken);
}

std::string X9SdkHandler::AsInitAbRecord() {
    return GlobalData::InitialRecordText();
}

void X9SdkHandler::AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene, int) {
    NetworkManager::Instance().LoginResult(true, userId, token, scene);
}

void X9SdkHandler::AfterLoginFail(const std::string& userId) {
    NetworkManager::Instance().LoginResult(false, userId, "", "");
}

void X9SdkHandler::Login3rd(int) {
    const Json data = Json::Object{{"token", GameConfig::OutsideAccountToken()}};
    AbLoginNative::x9ablogin_afterGet3rdLoginData(data.Dump());
}

void X9SdkHandler::FetchUserInfo3rd(int) {
    AbLoginNative::x9ablogin_afterFetch3rdUserInfo(
        R"({"id":"other_id_111","name":"other_name_111","AvatarImageUrl":"url"})");
}

} // namespace vexa

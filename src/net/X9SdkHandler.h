#pragma once

#include "framework/Singleton.h"
#include "net/bindings/AbLoginNative.h"
#include "net/bindings/AbNative.h"
#include "net/bindings/CoreNative.h"

namespace vexa {

/// The game's one partner of the native libraries: it starts, ticks and stops them, and passes on what they report.
class X9SdkHandler final : public Singleton<X9SdkHandler>,
                           CoreNative::Listener,
                           AbNative::Listener,
                           AbLoginNative::Listener {
public:
    enum class EManagerState { MgrState_Uninited, MgrState_Inited, MgrState_WillDestroy };

    ~X9SdkHandler() override;

    /// Starts the core and the HTTP library, for a caller that needs them before `onStart`.
    void StartCoreAndHttp();
    /// Sets the libraries up, unless that has been done.
    void onStart(const std::string& deviceID, bool needInitHttp);
    void quicklogin();
    /// Every callback of every library arrives inside this call.
    void onUpdate();
    void onAppPause(bool isPause);
    void onAppFocus(bool /*hasFocus*/) {}
    void onAppQuit();
    bool hasQuited() const { return mState == EManagerState::MgrState_Uninited; }
    void ForceSyncCallback(bool succeeded, int httpCode, int outSyncCode, const std::string& outSyncToken);

private:
    friend class Singleton<X9SdkHandler>;
    X9SdkHandler() = default;

    void OnReportRow(const std::string& table, const std::string& data) override;
    void OnOutSync(AbNative::eErrCode outSyncCode, const std::string& outSyncToken) override;

    std::string AsInitAbRecord() override;
    // The backend keeps the record as the game writes it, and the game never uses binary records.
    std::string LocalRecord2AbRecord(const std::string& local) override { return local; }
    std::string AbRecord2LocalRecord(const std::string& ab) override { return ab; }
    std::string LocalRecord2AbRecord(const AbLoginNative::Bytes&) override { return ""; }
    AbLoginNative::Bytes AbRecord2LocalRecord2(const std::string&) override { return {}; }
    void AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene, int) override;
    void AfterLoginFail(const std::string& userId) override;
    void Login3rd(int) override;
    void Logout3rd(int) override {}
    void FetchUserInfo3rd(int) override;
    void PauseGame() override {}
    void ResumeGame() override {}

    EManagerState mState = EManagerState::MgrState_Uninited;
    bool mIsCoreStarted = false;
};

} // namespace vexa

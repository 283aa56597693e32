#pragma once

#include "platform/native/account/AccountBook.h"
#include "platform/native/x9ab.h"

namespace vexa::native {

/// Takes a login from its start to its one result: open the local copy, identify the device, fetch the backend's
/// record, settle which record holds. Logins asked for meanwhile wait their turn.
class AccountLogin : public std::enable_shared_from_this<AccountLogin> {
public:
    /// The kind of a login by device id.
    static constexpr int kDeviceKind = 1;

    AccountLogin(BackendLink& link, AccountBook& book, int listener, X9LoginCallbacks callbacks);
    ~AccountLogin();

    void Start(int kind, bool discardLocal);
    /// The kind of the last login that succeeded.
    int Kind() const { return mKind; }
    /// The game's answers about an outside account. Both fail unless that answer is awaited.
    bool OnOutsideLoginData(const std::string& json);
    bool OnOutsideUserInfo(const std::string& json);

private:
    struct Attempt {
        int kind = kDeviceKind;
        bool discardLocal = false;
    };
    enum class Awaited { Nothing, LoginData, UserInfo };
    using RecordHook = int (*)(int, const char*, int);

    /// A step as a callback that does nothing once the library is uninstalled.
    template <class... Args>
    std::function<void(Args...)> Step(void (AccountLogin::*step)(Args...));
    void Later(void (AccountLogin::*step)());

    void Begin();
    void AskOutsideUserInfo();
    void OpenBook();
    void Identify();
    void OnIdentified(const BackendLink::Reply& reply);
    void OnRecord(const BackendLink::Reply& reply);
    void CreateRecord();
    void Fail();
    void End(bool succeeded);
    std::optional<std::string> Convert(RecordHook hook, const std::string& record) const;

    BackendLink& mLink;
    AccountBook& mBook;
    const int mListener;
    const X9LoginCallbacks mCallbacks;
    /// The first is under way.
    std::deque<Attempt> mAttempts;
    Awaited mAwaited = Awaited::Nothing;
    int mKind = kDeviceKind;
};

} // namespace vexa::native

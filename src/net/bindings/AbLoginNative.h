#pragma once

#include <vector>

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9ab.h"

namespace vexa {

/// The binding of the native account login, and of the player record that the library keeps and syncs.
class AbLoginNative {
public:
    static constexpr const char* Dll = "x9ab";

    /// Who a login is for: this device, or an account of an outside service.
    enum class EUdidType {
        UdidType_None = 0,
        UdidType_Local = 1,
        UdidType_Guest = 2,
        UdidType_SocialNetwork = 2001,
        UdidType_AppStore = 2002,
    };

    using Bytes = std::vector<unsigned char>;

    /// A record has a local form, which the game saves and loads, and an account-book form, which the backend keeps.
    class Listener {
    public:
        /// The record of a new account.
        virtual std::string AsInitAbRecord() = 0;
        virtual std::string LocalRecord2AbRecord(const std::string& local) = 0;
        virtual std::string AbRecord2LocalRecord(const std::string& ab) = 0;
        /// These two take the place of the two above when local records are binary.
        virtual std::string LocalRecord2AbRecord(const Bytes& local) = 0;
        virtual Bytes AbRecord2LocalRecord2(const std::string& ab) = 0;
        virtual void AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene,
                                   int type) = 0;
        virtual void AfterLoginFail(const std::string& userId) = 0;
        virtual void Login3rd(int udidType) = 0;
        virtual void Logout3rd(int udidType) = 0;
        virtual void FetchUserInfo3rd(int udidType) = 0;
        virtual void PauseGame() = 0;
        virtual void ResumeGame() = 0;

    protected:
        ~Listener() = default;
    };

    static int x9ablogin_install(Listener& listener, bool isBinaryLocalRecord);
    static int x9ablogin_uninstalls();
    static int x9ablogin_login(EUdidType kind);
    /// The stored record, however long; empty when there is none.
    static std::string x9ablogin_loadStringRecord();

    VEXA_NATIVE_ENTRY(x9ablogin_setSyncUrl);
    VEXA_NATIVE_ENTRY(x9ablogin_setNecessaryHeaders);
    VEXA_NATIVE_ENTRY(x9ablogin_quickLogin);
    VEXA_NATIVE_ENTRY(x9ablogin_reLogin);
    VEXA_NATIVE_ENTRY(x9ablogin_rePull);
    VEXA_NATIVE_ENTRY(x9ablogin_afterGet3rdLoginData);
    VEXA_NATIVE_ENTRY(x9ablogin_afterFetch3rdUserInfo);
    VEXA_NATIVE_ENTRY(x9ablogin_saveStringRecord);
    VEXA_NATIVE_ENTRY(x9ablogin_saveByteRecord);
    VEXA_NATIVE_ENTRY(x9ablogin_loadByteRecord);
    VEXA_NATIVE_ENTRY(x9ablogin_recordRevision);
};

} // namespace vexa

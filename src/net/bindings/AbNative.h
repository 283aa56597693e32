#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9ab.h"

namespace vexa {

/// The binding of the native account book: the journal of actions, and the reports that syncing has stopped.
class AbNative {
public:
    static constexpr const char* Dll = "x9ab";

    enum class eErrCode {
        Mismatch = 1,
        ClientErr = -2,
        ReceiptInvalid = -10,
        UserIdInvalid = -999,
        ServerErr = -1000,
        CacheIdInvalid = -1001,
        HttpErr = -1002,
        HttpJsonErr = -1003,
        DbErr = -1004,
    };

    class Listener {
    public:
        virtual void OnOutSync(eErrCode outSyncCode, const std::string& outSyncToken) = 0;

    protected:
        ~Listener() = default;
    };

    using ForceSyncCallbackDelegate =
        std::function<void(bool succeeded, int httpCode, int outSyncCode, const std::string& outSyncToken)>;

    static int x9ab_install(Listener& listener);
    static int x9ab_uninstalls();
    /// Adds an action to the journal.
    static int x9ab_httpAb(std::string_view key, std::string_view json);
    /// One request of the outbox: see x9ab.h.
    struct Outgoing {
        std::string id;
        std::string endpoint;
        std::string body;
    };
    /// Answers the request's id; empty when nothing was posted, as before the first login.
    static std::string x9ab_post(std::string_view endpoint, std::string_view body);
    static std::vector<Outgoing> x9ab_loadOutbox();
    static int x9ab_deliver(std::string_view id);
    /// The library has no callback through which it could report the result, so `callback` is never called.
    static int x9ab_startForceSync(ForceSyncCallbackDelegate callback);

    VEXA_NATIVE_ENTRY(x9ab_commit);
    VEXA_NATIVE_ENTRY(x9ab_clearWaitingRestartGame);
    VEXA_NATIVE_ENTRY(x9ab_clearOutSync);
    VEXA_NATIVE_ENTRY(x9ab_needFix);
    VEXA_NATIVE_ENTRY(x9ab_run);
    VEXA_NATIVE_ENTRY(x9ab_quit);
    VEXA_NATIVE_ENTRY(x9ab_setNecessaryHeaders);
    VEXA_NATIVE_ENTRY(x9ab_setAccount);
    VEXA_NATIVE_ENTRY(x9ab_setSyncUrl);
    VEXA_NATIVE_ENTRY(x9ab_setInterfaceVersion);
};

} // namespace vexa

#include "net/bindings/AbNative.h"

#include "net/bindings/ObjectStore.h"
#include "platform/base/Trace.h"

namespace vexa {
namespace {

struct BookEntries {
    static constexpr const char* Dll = AbNative::Dll;
    VEXA_NATIVE_ENTRY(x9ab_install);
    VEXA_NATIVE_ENTRY(x9ab_uninstall);
    VEXA_NATIVE_ENTRY(x9ab_httpAb);
    VEXA_NATIVE_ENTRY(x9ab_startForceSync);
};

void OnOutSync(int handle, int code, const char* token) {
    ObjectStore::Dispatch<AbNative::Listener>(
        handle, LogLevel::Error, "[ab] invalid handle, in OnOutSync.",
        [=](AbNative::Listener& listener) { listener.OnOutSync(AbNative::eErrCode(code), FromNative(token)); });
}

constexpr NativeCallbackTable<X9BookCallbacks> kBookCallbacks{{OnOutSync}};

} // namespace

int AbNative::x9ab_install(Listener& listener) {
    return BookEntries::x9ab_install(ObjectStore::Store(ObjectStore::Borrow(listener)), &kBookCallbacks,
                                     kBookCallbacks.MemorySize);
}

int AbNative::x9ab_uninstalls() {
    return BookEntries::x9ab_uninstall();
}

int AbNative::x9ab_httpAb(std::string_view key, std::string_view json) {
    if (Trace::IsOn())
        Trace::Report("action", std::string(key), Json::Parse(json));
    return BookEntries::x9ab_httpAb(key, json);
}

int AbNative::x9ab_startForceSync(ForceSyncCallbackDelegate callback) {
    const int handle = ObjectStore::Store(std::make_shared<ForceSyncCallbackDelegate>(std::move(callback)));
    const int status = BookEntries::x9ab_startForceSync(handle);
    ObjectStore::Remove(handle);
    return status;
}

} // namespace vexa

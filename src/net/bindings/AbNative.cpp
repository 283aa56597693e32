#include "net/bindings/AbNative.h"

#include <array>

#include "net/bindings/ObjectStore.h"
#include "platform/base/Json.h"
#include "platform/base/Trace.h"

namespace vexa {
namespace {

/// Room for the longest request id that the backend takes, and a terminator.
constexpr size_t kRequestIdCapacity = 65;

struct BookEntries {
    static constexpr const char* Dll = AbNative::Dll;
    VEXA_NATIVE_ENTRY(x9ab_install);
    VEXA_NATIVE_ENTRY(x9ab_uninstall);
    VEXA_NATIVE_ENTRY(x9ab_httpAb);
    VEXA_NATIVE_ENTRY(x9ab_startForceSync);
    VEXA_NATIVE_ENTRY(x9ab_post);
    VEXA_NATIVE_ENTRY(x9ab_loadOutbox);
    VEXA_NATIVE_ENTRY(x9ab_deliver);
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

std::string AbNative::x9ab_post(std::string_view endpoint, std::string_view body) {
    std::array<char, kRequestIdCapacity> id{};
    if (BookEntries::x9ab_post(endpoint, body, id.data(), int(id.size()) - 1) != 0)
        return "";
    return id.data();
}

std::vector<AbNative::Outgoing> AbNative::x9ab_loadOutbox() {
    const int length = BookEntries::x9ab_loadOutbox(nullptr, 0);
    if (length <= 0)
        return {};
    std::string text(length, '\0');
    BookEntries::x9ab_loadOutbox(text.data(), length);
    std::vector<Outgoing> outbox;
    const Json list = Json::Parse(text);
    for (const Json& entry : list.Items())
        outbox.push_back({entry["id"].AsString(), entry["endpoint"].AsString(), entry["body"].AsString()});
    return outbox;
}

int AbNative::x9ab_deliver(std::string_view id) {
    return BookEntries::x9ab_deliver(id);
}

int AbNative::x9ab_startForceSync(ForceSyncCallbackDelegate callback) {
    const int handle = ObjectStore::Store(std::make_shared<ForceSyncCallbackDelegate>(std::move(callback)));
    const int status = BookEntries::x9ab_startForceSync(handle);
    ObjectStore::Remove(handle);
    return status;
}

} // namespace vexa

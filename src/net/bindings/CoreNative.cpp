#include "net/bindings/CoreNative.h"

#include "net/bindings/ObjectStore.h"

namespace vexa {
namespace {

struct CoreEntries {
    static constexpr const char* Dll = CoreNative::Dll;
    VEXA_NATIVE_ENTRY(x9core_init);
    VEXA_NATIVE_ENTRY(x9core_getMainRecvQueue);
};

void OnReportRow(int handle, const char* table, const char* data) {
    ObjectStore::Dispatch<CoreNative::Listener>(
        handle, LogLevel::Error, "[core] invalid handle, in OnReportRow.",
        [=](CoreNative::Listener& listener) { listener.OnReportRow(FromNative(table), FromNative(data)); });
}

constexpr NativeCallbackTable<X9CoreCallbacks> kCoreCallbacks{{OnReportRow}};

} // namespace

int CoreNative::x9core_init(const std::string& gameName, Listener& listener, int maxStoreCount) {
    ObjectStore::Init(maxStoreCount);
    return CoreEntries::x9core_init(gameName, ObjectStore::Store(ObjectStore::Borrow(listener)), &kCoreCallbacks,
                                    kCoreCallbacks.MemorySize);
}

std::string CoreNative::x9core_getMainRecvQueue() {
    constexpr int kCapacity = 100;
    char name[kCapacity + 1] = {};
    CoreEntries::x9core_getMainRecvQueue(name, kCapacity);
    return name;
}

} // namespace vexa

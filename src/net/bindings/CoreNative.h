#pragma once

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9core.h"

namespace vexa {

/// The binding of the native core, whose tick is the moment at which every native library calls the game back.
class CoreNative {
public:
    static constexpr const char* Dll = "x9core";

    class Listener {
    public:
        virtual void OnReportRow(const std::string& table, const std::string& data) = 0;

    protected:
        ~Listener() = default;
    };

    /// Also makes a fresh handle store.
    static int x9core_init(const std::string& gameName, Listener& listener, int maxStoreCount);
    static std::string x9core_getMainRecvQueue();

    VEXA_NATIVE_ENTRY(x9core_destroy);
    VEXA_NATIVE_ENTRY(x9core_pause);
    VEXA_NATIVE_ENTRY(x9core_resume);
    VEXA_NATIVE_ENTRY(x9core_tick);
    VEXA_NATIVE_ENTRY(x9core_settle);
    VEXA_NATIVE_ENTRY(x9core_store);
    VEXA_NATIVE_ENTRY(x9core_store2);
    VEXA_NATIVE_ENTRY(x9core_log);
    VEXA_NATIVE_ENTRY(x9core_createRecvQueue);
    VEXA_NATIVE_ENTRY(x9core_tickRecvQueue);
    VEXA_NATIVE_ENTRY(x9core_destroyRecvQueue);
    VEXA_NATIVE_ENTRY(x9core_setDataFolder);
    VEXA_NATIVE_ENTRY(x9core_setVersionCode4Dev);
};

} // namespace vexa

#include "net/bindings/AbLoginNative.h"

#include "net/bindings/CoreNative.h"
#include "net/bindings/ObjectStore.h"

namespace vexa {
namespace {

using Listener = AbLoginNative::Listener;

struct LoginEntries {
    static constexpr const char* Dll = AbLoginNative::Dll;
    VEXA_NATIVE_ENTRY(x9ablogin_install);
    VEXA_NATIVE_ENTRY(x9ablogin_uninstall);
    VEXA_NATIVE_ENTRY(x9ablogin_login);
};

template <class Call>
void Notify(int handle, const char* entry, Call call) {
    ObjectStore::Dispatch<Listener>(handle, LogLevel::Error, fmt::format("[ab] invalid handle, in {}.", entry), call);
}

/// Asks the listener for a record and hands that back to the library.
template <class Hook>
int Ask(int handle, const char* entry, Hook hook) {
    int status = 0;
    Notify(handle, entry, [&](Listener& listener) {
        const auto answer = hook(listener);
        if constexpr (std::is_same_v<decltype(answer), const std::string>)
            status = CoreNative::x9core_store(answer);
        else
            status = CoreNative::x9core_store2(answer.data(), int(answer.size()));
    });
    return status;
}

int AsInitAbRecord(int handle) {
    return Ask(handle, __func__, [](Listener& listener) { return listener.AsInitAbRecord(); });
}

template <bool isBinary>
int LocalRecord2AbRecord(int handle, const char* record, int length) {
    using Local = std::conditional_t<isBinary, AbLoginNative::Bytes, std::string>;
    return Ask(handle, __func__,
               [=](Listener& listener) { return listener.LocalRecord2AbRecord(Local(record, record + length)); });
}

template <bool isBinary>
int AbRecord2LocalRecord(int handle, const char* record, int length) {
    return Ask(handle, __func__, [ab = std::string(record, length)](Listener& listener) {
        if constexpr (isBinary)
            return listener.AbRecord2LocalRecord2(ab);
        else
            return listener.AbRecord2LocalRecord(ab);
    });
}

void AfterLoginSuc(int handle, const char* userId, const char* token, const char* scene, int kind) {
    Notify(handle, __func__, [=](Listener& listener) {
        listener.AfterLoginSuc(FromNative(userId), FromNative(token), FromNative(scene), kind);
    });
}

void AfterLoginFail(int handle, const char* userId) {
    Notify(handle, __func__, [=](Listener& listener) { listener.AfterLoginFail(FromNative(userId)); });
}

void Login3rd(int handle, int kind) {
    Notify(handle, __func__, [=](Listener& listener) { listener.Login3rd(kind); });
}

void Logout3rd(int handle, int kind) {
    Notify(handle, __func__, [=](Listener& listener) { listener.Logout3rd(kind); });
}

void FetchUserInfo3rd(int handle, int kind) {
    Notify(handle, __func__, [=](Listener& listener) { listener.FetchUserInfo3rd(kind); });
}

void PauseGame(int handle) {
    Notify(handle, __func__, [](Listener& listener) { listener.PauseGame(); });
}

void ResumeGame(int handle) {
    Notify(handle, __func__, [](Listener& listener) { listener.ResumeGame(); });
}

template <bool isBinary>
constexpr NativeCallbackTable<X9LoginCallbacks> kLoginCallbacks{
    {AsInitAbRecord, LocalRecord2AbRecord<isBinary>, AbRecord2LocalRecord<isBinary>, AfterLoginSuc, AfterLoginFail,
     Login3rd, Logout3rd, FetchUserInfo3rd, PauseGame, ResumeGame}};

} // namespace

int AbLoginNative::x9ablogin_install(Listener& listener, bool isBinaryLocalRecord) {
    const auto& table = isBinaryLocalRecord ? kLoginCallbacks<true> : kLoginCallbacks<false>;
    return LoginEntries::x9ablogin_install(ObjectStore::Store(ObjectStore::Borrow(listener)), &table, table.MemorySize);
}

int AbLoginNative::x9ablogin_uninstalls() {
    return LoginEntries::x9ablogin_uninstall();
}

int AbLoginNative::x9ablogin_login(EUdidType kind) {
    return LoginEntries::x9ablogin_login(int(kind));
}

std::string AbLoginNative::x9ablogin_loadStringRecord() {
    const int length = x9ablogin_loadByteRecord(nullptr, 0);
    if (length <= 0)
        return "";
    std::string record(length, '\0');
    x9ablogin_loadByteRecord(record.data(), length);
    return record;
}

} // namespace vexa

/*
 * Offers the login and the account book to the game as plain functions with C types. Both halves
 * work on one shared Library, which the first install creates and the uninstall of the last half
 * frees; in between, its tick task drives the book. Only the two installs create it, so other
 * calls made too early find nothing to work on and change nothing. Login entries merely start an
 * attempt or hand in an answer, and the outcome arrives through the callbacks given at install.
 */
#include "platform/base/Json.h"
#include "platform/native/account/AccountLogin.h"
#include "platform/native/core/Boundary.h"

using namespace vexa::native;

namespace {

/// What the login half and the book half share. It exists while either is installed.
struct Library {
    // The task captures this object's address, which stays put because the library is held by
    // pointer. The destructor clears the task before the book goes away.
    Library() {
        Core::Get().SetTickTask([this] { book.Tick(); });
    }
    ~Library() { Core::Get().SetTickTask(nullptr); }

    BackendLink link;
    // Holds a reference to link and so is declared after it. login follows because its destructor
    // still calls the book.
    AccountBook book{link};
    std::shared_ptr<AccountLogin> login;
    bool isBookInstalled = false;
};

std::unique_ptr<Library> gLibrary;

Library& Acquire() {
    if (!gLibrary)
        gLibrary = std::make_unique<Library>();
    return *gLibrary;
}

/// Applies a change to the library if it is installed, and frees it when that uninstalled its last half.
template <class Change>
int Apply(Change change) {
    if (!gLibrary)
        return kFailed;
    // Uninstalling the login while the book half is installed keeps the library and its record;
    // uninstalling the book half after that frees both.
    change(*gLibrary);
    if (!gLibrary->login && !gLibrary->isBookInstalled)
        gLibrary.reset();
    return kOk;
}

AccountLogin* Login() {
    return gLibrary ? gLibrary->login.get() : nullptr;
}

/// Without a kind, logs in the way that last succeeded.
int StartLogin(std::optional<int> kind, bool discardLocal) {
    if (Login())
        Login()->Start(kind.value_or(Login()->Kind()), discardLocal);
    return Status(Login() != nullptr);
}

} // namespace

int x9ablogin_install(int listener, const void* callbacks, int callbacksSize) {
    // Read before Acquire, so that a refused install leaves no empty library behind.
    const auto table = ReadCallbacks<X9LoginCallbacks>(callbacks, callbacksSize);
    if (!table || Login())
        return kFailed;
    Library& library = Acquire();
    // It has to be owned by a shared_ptr, because its steps find it again through weak_from_this.
    library.login = std::make_shared<AccountLogin>(library.link, library.book, listener, *table);
    return kOk;
}

int x9ablogin_uninstall() {
    return Apply([](Library& library) { library.login.reset(); });
}

int x9ablogin_setSyncUrl(const char* loginUrl, const char* gameUrl, const char* pathPrefix) {
    // The settings live in the library: they can be set only after an install and are lost when
    // the last half goes.
    return Apply([=](Library& library) {
        library.link.settings.loginUrl = Text(loginUrl);
        library.link.settings.gameUrl = Text(gameUrl);
        library.link.settings.pathPrefix = Text(pathPrefix);
    });
}

int x9ablogin_setNecessaryHeaders(int gameId, const char* channelId, const char* deviceId) {
    return Apply([=](Library& library) {
        library.link.settings.gameId = gameId;
        library.link.settings.channelId = Text(channelId);
        library.link.settings.deviceId = Text(deviceId);
    });
}

int x9ablogin_quickLogin() {
    return StartLogin(AccountLogin::kDeviceKind, false);
}

int x9ablogin_reLogin() {
    return StartLogin(std::nullopt, false);
}

int x9ablogin_rePull() {
    // True gives up the local record for the backend's, even when the local one is ahead.
    return StartLogin(std::nullopt, true);
}

int x9ablogin_login(int kind) {
    return StartLogin(kind, false);
}

int x9ablogin_afterGet3rdLoginData(const char* json) {
    return Status(Login() && Login()->OnOutsideLoginData(Text(json)));
}

int x9ablogin_afterFetch3rdUserInfo(const char* json) {
    return Status(Login() && Login()->OnOutsideUserInfo(Text(json)));
}

int x9ablogin_saveStringRecord(const char* record) {
    return Status(gLibrary && gLibrary->book.Save(Text(record)));
}

int x9ablogin_saveByteRecord(const void* record, int length) {
    return Status(gLibrary && gLibrary->book.Save(std::string(Bytes(record, length))));
}

int x9ablogin_loadByteRecord(char* record, int capacity) {
    if (!gLibrary)
        return kFailed;
    CopyText(gLibrary->book.Record(), record, capacity);
    // Answers the full size whatever the capacity, so that a caller can tell its buffer was short:
    // a record of 5000 bytes answers 5000 to a buffer of 4096.
    return int(gLibrary->book.Record().size());
}

int x9ab_install(int listener, const void* callbacks, int callbacksSize) {
    const auto table = ReadCallbacks<X9BookCallbacks>(callbacks, callbacksSize);
    if (!table)
        return kFailed;
    Library& library = Acquire();
    library.isBookInstalled = true;
    // The function pointer is copied into the handler because the table lasts only for this call.
    // A repeated install replaces the handler.
    library.book.SetOutOfSyncHandler([listener, onOutSync = table->onOutSync](int code, const std::string& token) {
        onOutSync(listener, code, token.c_str());
    });
    return kOk;
}

int x9ab_uninstall() {
    return Apply([](Library& library) {
        library.isBookInstalled = false;
        // The login half may keep the book alive, and the book must then no longer call this
        // listener.
        library.book.SetOutOfSyncHandler(nullptr);
    });
}

int x9ab_httpAb(const char* key, const char* content) {
    return Status(gLibrary && gLibrary->book.Append(Text(key), Text(content)));
}

int x9ab_post(const char* endpoint, const char* body, char* id, int capacity) {
    const std::string posted = gLibrary ? gLibrary->book.Post(Text(endpoint), Text(body)) : "";
    return Status(!posted.empty() && CopyText(posted, id, capacity));
}

int x9ab_loadOutbox(char* json, int capacity) {
    if (!gLibrary)
        return kFailed;
    vexa::Json list = vexa::Json::Array();
    for (const Action& request : gLibrary->book.Outbox())
        list.Append(vexa::Json::Object{{"id", request.id}, {"endpoint", request.key}, {"body", request.body}});
    const std::string text = list.Dump();
    CopyText(text, json, capacity);
    return int(text.size());
}

int x9ab_deliver(const char* id) {
    return Apply([=](Library& library) { library.book.Deliver(Text(id)); });
}

int x9ab_commit() {
    return Status(gLibrary && gLibrary->book.Commit());
}

int x9ab_clearOutSync() {
    return Apply([](Library& library) { library.book.ClearOutOfSync(); });
}

int x9ab_clearWaitingRestartGame() {
    return x9ab_clearOutSync();
}

int x9ab_needFix(const char* userId) {
    // Answers 1 or 0 rather than a status: 1 only when the book is out of sync and the current
    // identity is this user's.
    return gLibrary && gLibrary->book.IsOutOfSync() && gLibrary->link.identity.userId == Text(userId);
}

int x9ab_run() {
    return Apply([](Library& library) { library.book.SetRunning(true); });
}

int x9ab_quit() {
    return Apply([](Library& library) { library.book.SetRunning(false); });
}

int x9ab_startForceSync(int) {
    // Only ends the wait. The request goes out on a later tick, and only if syncing is on and
    // something is unsent.
    return Apply([](Library& library) { library.book.SyncSoon(); });
}

int x9ab_setNecessaryHeaders(int protocolVersion, int gameId, const char* channelId) {
    // The game and channel ids are the same settings that the login half sets, so the later call
    // wins.
    return Apply([=](Library& library) {
        library.link.settings.protocolVersion = protocolVersion;
        library.link.settings.gameId = gameId;
        library.link.settings.channelId = Text(channelId);
    });
}

int x9ab_setAccount(const char* userId, const char* token, const char* scene) {
    return Apply([=](Library& library) { library.link.identity = {Text(userId), Text(token), Text(scene)}; });
}

int x9ab_setSyncUrl(const char* gameUrl) {
    return Apply([=](Library& library) { library.link.settings.gameUrl = Text(gameUrl); });
}

int x9ab_setInterfaceVersion(int version) {
    return Apply([=](Library& library) { library.link.settings.interfaceVersion = version; });
}

#pragma once

/// The account library: logs in, keeps the player's record and a journal of actions on disk, and syncs both with the
/// backend in the background (docs/backend.md). See x9core.h for the rules.
extern "C" {

/// The three record hooks answer through x9core_store or x9core_store2. A record has a local form, which the game
/// saves and loads, and an account-book form, which the backend keeps.
struct X9LoginCallbacks {
    int (*asInitAbRecord)(int handle);
    int (*localRecord2AbRecord)(int handle, const char* record, int length);
    int (*abRecord2LocalRecord)(int handle, const char* record, int length);
    void (*afterLoginSuc)(int handle, const char* userId, const char* token, const char* scene, int kind);
    void (*afterLoginFail)(int handle, const char* userId);
    void (*login3rd)(int handle, int kind);
    void (*logout3rd)(int handle, int kind);
    void (*fetchUserInfo3rd)(int handle, int kind);
    void (*pauseGame)(int handle);
    void (*resumeGame)(int handle);
};

struct X9BookCallbacks {
    void (*onOutSync)(int handle, int code, const char* token);
};

int x9ablogin_install(int listener, const void* callbacks, int callbacksSize);
int x9ablogin_uninstall();
int x9ablogin_setSyncUrl(const char* loginUrl, const char* gameUrl, const char* pathPrefix);
int x9ablogin_setNecessaryHeaders(int gameId, const char* channelId, const char* deviceId);

/// Each of these four ends in exactly one later afterLoginSuc or afterLoginFail.
int x9ablogin_quickLogin();
int x9ablogin_reLogin();
/// Sets the local copy aside and takes the backend's record.
int x9ablogin_rePull();
/// A kind above 2000 is an outside account: the game is asked for its login data and user information first.
int x9ablogin_login(int kind);
int x9ablogin_afterGet3rdLoginData(const char* json);
int x9ablogin_afterFetch3rdUserInfo(const char* json);

/// Saving never waits for the disk. It fails before the first login.
int x9ablogin_saveStringRecord(const char* record);
int x9ablogin_saveByteRecord(const void* record, int length);
/// Answers the record's length, 0 for none. Writes it, with a terminator, only when `capacity` is at least that.
int x9ablogin_loadByteRecord(char* record, int capacity);

int x9ab_install(int listener, const void* callbacks, int callbacksSize);
int x9ab_uninstall();
/// Adds an action to the journal.
int x9ab_httpAb(const char* key, const char* content);
/// The outbox: requests to the game's endpoints that carry value, which the game sends itself, in order, until the
/// backend answers each. Posting writes the request's id, with a terminator, to `id` (at least 17 bytes).
int x9ab_post(const char* endpoint, const char* body, char* id, int capacity);
/// Answers the length of the outbox as a JSON array of {id, endpoint, body}, oldest first. Writes it, with a
/// terminator, only when `capacity` is at least that.
int x9ab_loadOutbox(char* json, int capacity);
int x9ab_deliver(const char* id);
/// Writes the record, the journal and the outbox as they are now, in one transaction. Until then a change lives in
/// memory only.
int x9ab_commit();
/// After onOutSync nothing is synced until one of these two is called.
int x9ab_clearWaitingRestartGame();
int x9ab_clearOutSync();
/// 1 when that user is logged in and out of sync.
int x9ab_needFix(const char* userId);
/// Syncing starts with a login; these start and stop it by hand.
int x9ab_run();
int x9ab_quit();
/// Syncs at the next tick. Nothing reports the result.
int x9ab_startForceSync(int replyHandle);
int x9ab_setNecessaryHeaders(int protocolVersion, int gameId, const char* channelId);
int x9ab_setAccount(const char* userId, const char* token, const char* scene);
int x9ab_setSyncUrl(const char* gameUrl);
int x9ab_setInterfaceVersion(int version);
}

#pragma once

#include <cstdint>

/// The core library: the queues through which every native library calls back, and the tick that empties them.
///
/// Rules for all four libraries: texts are NUL-terminated UTF-8 and are copied; flags are 0 or 1; unless an entry says
/// otherwise it answers 0 for success and a negative number for failure. A callback table is an array of function
/// pointers, copied at install. Entries are called from one thread, and callbacks arrive only inside a tick.
extern "C" {

struct X9CoreCallbacks {
    /// `row` is "key=value&key=value".
    void (*onReportRow)(int handle, const char* table, const char* row);
};

int x9core_init(const char* gameName, int listener, const void* callbacks, int callbacksSize);
/// No callback arrives after this.
int x9core_destroy();
/// While paused, a tick delivers no replies; the first one sends off whatever is not yet synced.
int x9core_pause();
int x9core_resume();
/// Does nothing before init. The libraries pace themselves by counting ticks, so `step` is not used.
int x9core_tick(std::uint64_t step);
/// Blocks until all work in the background has queued its result. For simulated runs, never for the game.
int x9core_settle();

/// Where the libraries keep their files. Without a folder, nothing outlasts the run.
int x9core_setDataFolder(const char* folder);
int x9core_setVersionCode4Dev(const char* versionCode);
int x9core_log(const char* tag, const char* message);

/// Hands back the answer of a record hook, from inside that hook.
int x9core_store(const char* text);
int x9core_store2(const void* bytes, int length);

/// `name` has room for `capacity` characters and a terminator.
int x9core_getMainRecvQueue(char* name, int capacity);
int x9core_createRecvQueue(const char* name);
int x9core_tickRecvQueue(const char* name);
int x9core_destroyRecvQueue(const char* name);
}

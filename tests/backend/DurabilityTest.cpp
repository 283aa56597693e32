/*
 * Puts a counting layer between SQLite and the system's files, then checks that the backend syncs
 * at least once for each request it acknowledges. SyncCountingFiles registers itself as SQLite's
 * default VFS, so it has to exist before Api opens the database and to stay until Api has closed
 * it. Each file opened through it wraps a real one and passes the calls on.
 */
#include <sqlite3.h>

#include <atomic>

#include <gmock/gmock.h>

#include "backend/Api.h"
#include "support/TempFolder.h"

namespace vexa::backend {
namespace {

/// The system's files, but counting each time SQLite asks for one to reach the disk.
class SyncCountingFiles {
public:
    SyncCountingFiles() : mSystem(sqlite3_vfs_find(nullptr)) {
        // Starting from a copy keeps the system's functions for everything but opening. The name
        // has to differ for SQLite to tell the two apart.
        sVfs = *mSystem;
        sVfs.zName = "counting";
        // SQLite allocates this many bytes for each file it opens: room for our File and, right
        // behind it, the system's own.
        sVfs.szOsFile = int(sizeof(File)) + mSystem->szOsFile;
        sVfs.pAppData = mSystem;
        sVfs.xOpen = Open;
        // The 1 makes it the default, which SQLite uses when a database is opened without naming a
        // VFS.
        sqlite3_vfs_register(&sVfs, 1);
    }
    ~SyncCountingFiles() {
        sqlite3_vfs_unregister(&sVfs);
        // Registering the system's VFS again with 1 makes it the default once more for whatever
        // runs next in this process.
        sqlite3_vfs_register(mSystem, 1);
    }

    static int Syncs() { return sSyncs; }

private:
    // SQLite knows only the sqlite3_file at the start, so `base` must stay the first member for
    // the casts to hold. `real` points into the same allocation and is never freed on its own.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* counting = reinterpret_cast<File*>(file);
        counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
        const int result = system->xOpen(system, name, counting->real, flags, outFlags);
        // SQLite closes a file only if its pMethods is set, so null here says that there is
        // nothing to close.
        if (result != SQLITE_OK || !counting->real->pMethods) {
            counting->base.pMethods = nullptr;
            return result;
        }
        // SQLite keeps the pointer for as long as the file is open, so the table must outlive this
        // call. The copy brings along the version number by which SQLite decides whether it may
        // call the shared memory and fetch functions.
        static sqlite3_io_methods methods;
        methods = *counting->real->pMethods;
        // Each function must hand over the real file, since the system's code takes the pointer
        // for its own larger struct.
        methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
        // Counts the request before passing it on, whichever file it is for: database, journal or
        // write-ahead log.
        methods.xSync = [](sqlite3_file* f, int flags) {
            ++sSyncs;
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
        methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Real(f)->pMethods->xFileControl(Real(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
            return Real(f)->pMethods->xShmMap(Real(f), p, s, e, m);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), o, p);
        };
        counting->base.pMethods = &methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* mSystem;
    // Static because SQLite keeps a pointer to it, and shared, so only one SyncCountingFiles may
    // exist at a time.
    static inline sqlite3_vfs sVfs;
    static inline std::atomic<int> sSyncs = 0;
};

TEST(BackendDurability, HasEveryAcknowledgedSyncOnTheDiskBeforeItAnswers) {
    // Destroyed in reverse: Api closes the database, then the VFS goes, then the folder.
    const TempFolder folder;
    const SyncCountingFiles files;
    Api api(folder.File("backend.db"), Rules::Parse(Rules::ShippedText()), [] { return 1; });
    const Json identity = Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    constexpr int kSyncs = 50;
    // Taken after the login, so that syncs for creating the database and the account don't count.
    const int before = SyncCountingFiles::Syncs();
    for (int i = 0; i < kSyncs; ++i) {
        // Each action gets its own id, so none repeats an earlier one.
        const Json action = Json::Object{{"id", std::to_string(i)}, {"key", "k"}, {"body", "{}"}};
        const Json envelope = api.Handle({"sync", identity["userId"].AsString(), identity["token"].AsString(),
                                          Json(Json::Object{{"actions", Json::Array{action}}}).Dump()});
        ASSERT_EQ(envelope["code"], 0);
    }
    // One request may sync several times, hence at least. Requests answered before their sync, or
    // sharing one, could leave the count below 50.
    EXPECT_GE(SyncCountingFiles::Syncs() - before, kSyncs);
}

} // namespace
} // namespace vexa::backend

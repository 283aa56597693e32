#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/Database.h"
#include "platform/engine/Prefs.h"

namespace vexa {

/// The SQLite file behind `Prefs`. A frame's changes are written at its end, in one transaction; changes that cannot be
/// written, as on a full disk, are kept and tried again by a thread of its own.
class PrefsFile {
public:
    /// Opens the file and reads it into `values`.
    PrefsFile(const std::string& path, Prefs::Values& values);
    ~PrefsFile();

    /// Notes a new value, or none for a deleted key.
    void Stage(const std::string& key, std::optional<Prefs::Value> value) { mStaged[key] = std::move(value); }
    /// Writes what was staged in one transaction, or leaves it to the writer to try again.
    void Commit();
    bool Flush();
    /// A newer game wrote the file: its values are read, but nothing is written over them.
    bool IsFromNewerVersion() const { return mDatabase.IsFromNewerVersion(); }

private:
    using Changes = std::map<std::string, std::optional<Prefs::Value>>;

    bool Write(const Changes& changes);
    bool WritePending();
    void RunWriter();

    Database mDatabase;
    Changes mStaged;

    /// Held for a whole write, so that batches reach the file in order.
    std::mutex mWriteMutex;
    bool mFailing = false;

    std::mutex mPendingMutex;
    std::condition_variable mWake;
    Changes mPending;
    bool mStopping = false;
    std::thread mWriter;
};

} // namespace vexa

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/native/x9core.h"

namespace vexa::native {

/// What the native libraries share: the queues that carry results from their threads to the game's thread, the tick,
/// and a count of the work still running. Only `Post`, `Report`, `Log` and `BeginWork` are for other threads.
class Core {
public:
    using Task = std::function<void()>;
    /// Background work counts as running for as long as a copy of this lives.
    using Work = std::shared_ptr<void>;

    static constexpr const char* kMainQueue = "x9core.main";

    static Core& Get();

    void Start(std::string gameName, int listener, X9CoreCallbacks callbacks);
    void Stop();
    void Tick();
    /// Sets the one task that runs at the end of every tick, paused or not.
    void SetTickTask(Task task) { mTickTask = std::move(task); }
    bool IsPaused() const { return mIsPaused; }
    void SetPaused(bool isPaused) { mIsPaused = isPaused; }

    bool CreateQueue(const std::string& name);
    bool DestroyQueue(const std::string& name);
    /// Runs the tasks that were waiting when it was called.
    bool RunQueue(const std::string& name);
    /// A task for a queue that does not exist goes to the main queue, so that no reply is lost.
    void Post(const std::string& queue, Task task);

    Work BeginWork();
    void WaitForWork();

    /// Tells the game's analytics about an incident.
    void Report(const std::string& table, const std::string& row);
    static void Log(const std::string& tag, const std::string& message);

    void StoreHookAnswer(std::string answer) { mHookAnswer = std::move(answer); }
    std::optional<std::string> TakeHookAnswer();

    const std::string& GameName() const { return mGameName; }
    const std::string& DataFolder() const { return mDataFolder; }
    void SetDataFolder(std::string folder) { mDataFolder = std::move(folder); }
    const std::string& VersionCode() const { return mVersionCode; }
    void SetVersionCode(std::string code) { mVersionCode = std::move(code); }

private:
    std::mutex mMutex;
    std::condition_variable mWorkEnded;
    std::map<std::string, std::deque<Task>> mQueues;
    int mRunningWork = 0;

    bool mIsStarted = false;
    bool mIsPaused = false;
    int mListener = 0;
    X9CoreCallbacks mCallbacks{};
    Task mTickTask;
    std::optional<std::string> mHookAnswer;
    std::string mGameName;
    std::string mDataFolder;
    std::string mVersionCode;
};

} // namespace vexa::native

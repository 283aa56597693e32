/*
 * Hands tasks from background threads to whoever runs the queues, and counts the work still under
 * way. The `x9core_` functions at the end turn C arguments into C++ ones and forward them to the
 * single `Core`. `Post` files a task under the mutex, and `Tick` or `RunQueue` takes it out and
 * runs it. Queues exist only between `Start` and `Stop`, so a task posted outside that span is
 * dropped.
 */
#include "platform/native/core/Core.h"

#include <cstdio>
#include <utility>

#include "platform/native/core/Boundary.h"

namespace vexa::native {
namespace {

// Made when this library loads, so that it outlives the threads of the libraries that build on it.
Core gCore;

} // namespace

Core& Core::Get() {
    return gCore;
}

void Core::Start(std::string gameName, int listener, X9CoreCallbacks callbacks) {
    mGameName = std::move(gameName);
    mListener = listener;
    mCallbacks = callbacks;
    mIsStarted = true;
    mIsPaused = false;
    const std::scoped_lock lock(mMutex);
    // Starting again discards other queues and any tasks left waiting.
    mQueues = {{kMainQueue, {}}};
}

void Core::Stop() {
    mIsStarted = false;
    const std::scoped_lock lock(mMutex);
    mQueues.clear();
}

void Core::Tick() {
    if (!mIsPaused)
        RunQueue(kMainQueue);
    // Pausing holds back the main queue but not this task. `mIsStarted` is checked here because a
    // task that has just run may have stopped the core.
    if (mIsStarted && mTickTask)
        mTickTask();
}

bool Core::CreateQueue(const std::string& name) {
    const std::scoped_lock lock(mMutex);
    return mIsStarted && mQueues.try_emplace(name).second;
}

bool Core::DestroyQueue(const std::string& name) {
    const std::scoped_lock lock(mMutex);
    // The main queue cannot be destroyed because `Post` falls back to it. Tasks waiting in a
    // destroyed queue are discarded, not moved.
    return name != kMainQueue && mQueues.erase(name) > 0;
}

bool Core::RunQueue(const std::string& name) {
    std::deque<Task> tasks;
    {
        const std::scoped_lock lock(mMutex);
        const auto queue = mQueues.find(name);
        if (queue == mQueues.end())
            return false;
        // Taking the tasks out lets them run without the lock, so they may call `Post` themselves.
        // What they add waits for the next run, which keeps this loop finite.
        tasks.swap(queue->second);
    }
    // Any of them may shut the core down.
    for (; mIsStarted && !tasks.empty(); tasks.pop_front())
        tasks.front()();
    return true;
}

void Core::Post(const std::string& queue, Task task) {
    const std::scoped_lock lock(mMutex);
    const auto target = mQueues.find(mQueues.contains(queue) ? queue : kMainQueue);
    if (target != mQueues.end())
        target->second.push_back(std::move(task));
}

Core::Work Core::BeginWork() {
    const std::scoped_lock lock(mMutex);
    ++mRunningWork;
    // The pointer serves only to carry the deleter, which lowers the count when the last copy
    // goes. The deleter locks `mMutex`, so that copy must not be dropped while the mutex is held,
    // as it is when `Stop` clears the queues.
    return Work(this, [](Core* core) {
        const std::scoped_lock lock(core->mMutex);
        --core->mRunningWork;
        core->mWorkEnded.notify_all();
    });
}

void Core::WaitForWork() {
    std::unique_lock lock(mMutex);
    // Runs no queues while it blocks, so work that needs a queued task to finish must not be
    // waited for on the thread that runs the queue.
    mWorkEnded.wait(lock, [this] { return mRunningWork == 0; });
}

void Core::Report(const std::string& table, const std::string& row) {
    Post(kMainQueue, [this, table, row] { mCallbacks.onReportRow(mListener, table.c_str(), row.c_str()); });
}

void Core::Log(const std::string& tag, const std::string& message) {
    std::fprintf(stderr, "[%s] %s\n", tag.c_str(), message.c_str());
}

std::optional<std::string> Core::TakeHookAnswer() {
    // Emptied on reading, so that one hook's answer is not mistaken for the next one's.
    return std::exchange(mHookAnswer, std::nullopt);
}

} // namespace vexa::native

using namespace vexa::native;

int x9core_init(const char* gameName, int listener, const void* callbacks, int callbacksSize) {
    const auto table = ReadCallbacks<X9CoreCallbacks>(callbacks, callbacksSize);
    if (table)
        Core::Get().Start(Text(gameName), listener, *table);
    return Status(table.has_value());
}

int x9core_destroy() {
    Core::Get().Stop();
    return kOk;
}

int x9core_pause() {
    Core::Get().SetPaused(true);
    return kOk;
}

int x9core_resume() {
    Core::Get().SetPaused(false);
    return kOk;
}

int x9core_tick(std::uint64_t) {
    Core::Get().Tick();
    return kOk;
}

int x9core_settle() {
    Core::Get().WaitForWork();
    return kOk;
}

int x9core_setDataFolder(const char* folder) {
    Core::Get().SetDataFolder(Text(folder));
    return kOk;
}

int x9core_setVersionCode4Dev(const char* versionCode) {
    Core::Get().SetVersionCode(Text(versionCode));
    return kOk;
}

int x9core_log(const char* tag, const char* message) {
    Core::Log(Text(tag), Text(message));
    return kOk;
}

int x9core_store(const char* text) {
    Core::Get().StoreHookAnswer(Text(text));
    return kOk;
}

int x9core_store2(const void* bytes, int length) {
    // Unlike `x9core_store`, this keeps zero bytes within the answer. Null or a length of zero
    // stores an empty answer, which still differs from none.
    Core::Get().StoreHookAnswer(std::string(Bytes(bytes, length)));
    return kOk;
}

int x9core_getMainRecvQueue(char* name, int capacity) {
    // `capacity` leaves out the terminator: the name's 11 characters need a capacity of 11 and a
    // buffer of 12.
    return Status(CopyText(Core::kMainQueue, name, capacity));
}

int x9core_createRecvQueue(const char* name) {
    return Status(Core::Get().CreateQueue(Text(name)));
}

int x9core_tickRecvQueue(const char* name) {
    return Status(Core::Get().RunQueue(Text(name)));
}

int x9core_destroyRecvQueue(const char* name) {
    return Status(Core::Get().DestroyQueue(Text(name)));
}

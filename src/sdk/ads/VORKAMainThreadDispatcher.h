#pragma once

#include <cstdint>
#include <list>
#include <mutex>

#include "platform/engine/Component.h"

namespace vexa {

/// When a queued action was queued, and how long it waits.
struct TimeProcess {
    float latestTime = 0;        // real seconds since start-up at queueing; 0 for no wait
    std::int64_t serverTime = 0; // the wait in milliseconds

    std::int64_t leftTime() const;
    void Set(std::int64_t delay);
};

struct ActionInfo {
    Action action;
    TimeProcess time;
};

/// Runs on the main thread, once a frame, what other threads hand it: the ads network answers on threads of its own.
/// Due actions run oldest first; one queued while the queue runs waits for the next frame.
class VORKAMainThreadDispatcher final : public Component {
public:
    static void Initialize();
    static VORKAMainThreadDispatcher& Instance();
    /// Any thread. A missing action is not queued.
    static void RunOnMainThread(Action action, float delayTime = 0);

    void AddAction(ActionInfo info);
    /// How many actions wait.
    std::size_t Pending() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    mutable std::recursive_mutex mLock;
    std::list<ActionInfo> mActions; // newest first
};

} // namespace vexa

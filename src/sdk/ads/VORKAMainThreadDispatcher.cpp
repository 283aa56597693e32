/*
 * Lets code on other threads hand work to the main thread through a locked list, from which
 * OnUpdate takes the due entries once a frame. RunOnMainThread stamps an optional delay on the
 * action and pushes it at the front; OnUpdate walks from the back, so older entries come first.
 * One component, held in DispatcherHolder, serves all callers. OnCreate fills that slot, whether
 * the component was added by Initialize or by Instance.
 */
#include "sdk/ads/VORKAMainThreadDispatcher.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "sdk/ads/SdkIntegrateManager.h"

namespace vexa {
namespace {

constexpr const char* kObjectName = "VORKAThreadDispatcher";

struct DispatcherHolder {
    Ref<VORKAMainThreadDispatcher> instance;
};

Ref<VORKAMainThreadDispatcher>& Current() {
    return Engine::Service<DispatcherHolder>().instance;
}

std::int64_t ElapsedMillis(float since) {
    return static_cast<std::int64_t>((static_cast<float>(Time::Real()) - since) * 1000);
}

} // namespace

VEXA_COMPONENT(VORKAMainThreadDispatcher);

std::int64_t TimeProcess::leftTime() const {
    return std::max<std::int64_t>(0, serverTime - ElapsedMillis(latestTime));
}

void TimeProcess::Set(std::int64_t delay) {
    serverTime = delay;
    latestTime = static_cast<float>(Time::Real());
}

void VORKAMainThreadDispatcher::Initialize() {
    if (Current())
        return;
    SdkIntegrateManager::Log("VORKAMainThreadDispatcher Initialize");
    SceneObject* object = Scene::Find(kObjectName);
    (object ? *object : SceneObject::Create(kObjectName)).Add<VORKAMainThreadDispatcher>();
}

VORKAMainThreadDispatcher& VORKAMainThreadDispatcher::Instance() {
    if (!Current()) {
        if (auto* found = Scene::Current().Top().GetInTree<VORKAMainThreadDispatcher>(Search::All))
            Current() = found;
        else
            SceneObject::Create(kObjectName).Add<VORKAMainThreadDispatcher>();
    }
    // Relies on Add having run OnCreate by now, since that is what fills Current for a freshly
    // made object.
    return *Current();
}

void VORKAMainThreadDispatcher::RunOnMainThread(Action action, float delayTime) {
    if (!action)
        return;
    TimeProcess time;
    if (delayTime > 0)
        time.Set(static_cast<std::int64_t>(delayTime * 1000));
    Instance().AddAction({std::move(action), time});
}

void VORKAMainThreadDispatcher::AddAction(ActionInfo info) {
    const std::lock_guard lock(mLock);
    mActions.push_front(std::move(info));
}

std::size_t VORKAMainThreadDispatcher::Pending() const {
    const std::lock_guard lock(mLock);
    return mActions.size();
}

void VORKAMainThreadDispatcher::OnCreate() {
    if (Current())
        return;
    Current() = this;
    if (Object().Name() != kObjectName)
        Object().SetName(kObjectName);
}

void VORKAMainThreadDispatcher::OnUpdate() {
    // Held while the actions run. The mutex is recursive so that an action may itself call
    // RunOnMainThread; other threads wait until the pass ends.
    const std::lock_guard lock(mLock);
    // Only what was queued before this pass runs in it; what the actions queue goes to the front and waits.
    const auto newestAtStart = mActions.begin();
    if (newestAtStart == mActions.end())
        return;
    auto entry = std::prev(mActions.end());
    while (true) {
        // Both values are settled before the action runs: erasing invalidates entry, and an action
        // may push new entries in front of newestAtStart.
        const bool last = entry == newestAtStart;
        const auto previous = last ? entry : std::prev(entry);
        const TimeProcess& time = entry->time;
        // A wait of 1500 ms leaves 500 after one second and stays queued; at zero or below the
        // action runs.
        if (time.serverTime - ElapsedMillis(time.latestTime) <= 0) {
            // A failing action is logged and dropped like one that ran.
            const Action action = entry->action;
            mActions.erase(entry);
            Guard([&] { action(); });
        }
        if (last)
            break;
        entry = previous;
    }
}

} // namespace vexa

#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {

bool Scheduler::Task::IsDue() const {
    // Forgives rounding, so that 0.1 s is six frames and never seven.
    constexpr double kSlack = 1e-6;
    return scheduledFrame != Time::Frame() && (realTime ? Time::Real() : Time::Game()) + kSlack >= due;
}

void Scheduler::Task::WaitFor(Wait wait) {
    realTime = wait.realTime;
    due = (realTime ? Time::Real() : Time::Game()) + wait.seconds;
    scheduledFrame = Time::Frame();
}

void Scheduler::Task::Step() {
    if (const Routine::Handle handle = routine.mHandle) {
        Guard([handle] { handle.resume(); });
        ended = ended || handle.done();
        WaitFor(handle.promise().wait);
        return;
    }
    ended = interval < 0;
    WaitFor(Wait::Seconds(interval));
    Guard(action);
}

Scheduler::Task& Scheduler::Add(Lifeline owner) {
    Scheduler& scheduler = Engine::Service<Scheduler>();
    Task& task = scheduler.mTasks.emplace_back();
    task.id = TaskId{++scheduler.mLastId};
    task.owner = std::move(owner);
    task.scheduledFrame = Time::Frame();
    return task;
}

TaskId Scheduler::After(double seconds, Action action) {
    return Every(seconds, -1, std::move(action));
}

TaskId Scheduler::Every(double delay, double interval, Action action) {
    Task& task = Add(action.Owner());
    task.action = std::move(action);
    task.interval = interval;
    task.WaitFor(Wait::Seconds(delay));
    return task.id;
}

TaskId Scheduler::Start(const Trackable& owner, Routine routine) {
    if (owner.IsDestroyed() || !routine.mHandle)
        return {};
    Task& task = Add(owner.GetLifeline());
    task.routine = std::move(routine);
    task.Step();
    return task.id;
}

bool Scheduler::IsPending(TaskId task) {
    return std::ranges::any_of(Engine::Service<Scheduler>().mTasks,
                               [task](const Task& other) { return other.id == task && other.IsLive(); });
}

template <class Predicate>
void Scheduler::EndWhere(Predicate matches) {
    if (Scheduler* scheduler = Engine::FindService<Scheduler>())
        for (Task& task : scheduler->mTasks)
            task.ended = task.ended || matches(task);
}

void Scheduler::Cancel(TaskId task) {
    EndWhere([task](const Task& other) { return other.id == task; });
}

void Scheduler::CancelCalls(const Trackable& owner) {
    EndWhere([&](const Task& task) { return task.owner == owner.GetLifeline() && !task.routine.mHandle; });
}

void Scheduler::StopRoutines(const Trackable& owner) {
    EndWhere([&](const Task& task) { return task.owner == owner.GetLifeline() && task.routine.mHandle; });
}

void Scheduler::Run() {
    for (Task& task : mTasks)
        if (task.IsLive() && task.IsDue())
            task.Step();
    mTasks.remove_if([](const Task& task) { return !task.IsLive(); });
}

} // namespace vexa

/*
 * Keeps delayed calls and routines in one task list and steps those that have fallen due. Tasks
 * without a pausable clock are stepped by Run, the others by their clock's Advance through RunOn.
 * Cancelling, clearing a clock and finishing only mark a task as ended; Run drops it from the list
 * afterwards.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {

namespace {

/// Forgives rounding, so that 0.1 s is six frames and never seven.
constexpr double kSlack = 1e-6;

} // namespace

// The count of moves goes up before the calls run, so a call asked for during this move carries
// the current count, and IsDue holds it back until the next move.
void PausableClock::Advance(float seconds) {
    mNow += seconds;
    mStep = seconds;
    ++mMoves;
    if (Scheduler* scheduler = Engine::FindService<Scheduler>())
        scheduler->RunOn(*this);
}

// Tasks hold a plain pointer to the clock. Ending them here, also from the destructor, makes
// IsLive fail before a freed clock could be read.
void PausableClock::Clear() {
    ++mClears;
    Scheduler::EndWhere([this](const Scheduler::Task& task) { return task.clock == this; });
}

float ClockReader::Step() {
    if (!mOnClock)
        return Time::Delta();
    if (IsCut())
        return 0;
    // The first step takes the clock's latest move, so that it steps in the frame that it begins in, as on game time.
    const double now = mClock->Now();
    // With the clock at 2.0 after a move of 0.5, the first step gives 0.5. If two moves then take
    // it to 3.0, the next step gives 1.0; without a move it gives 0.
    const float step = std::exchange(mStarted, true) ? float(now - mSeen) : mClock->Step();
    mSeen = now;
    return step;
}

float ClockReader::StepOn(PausableClock* clock) {
    if (!IsOn(clock) || IsCut())
        *this = ClockReader(clock);
    return Step();
}

bool Scheduler::Task::IsDue() const {
    if (clock)
        return scheduledFrame != clock->mMoves && clock->mNow + kSlack >= due;
    return scheduledFrame != Time::Frame() && (realTime ? Time::Real() : Time::Game()) + kSlack >= due;
}

void Scheduler::Task::WaitFor(Wait wait) {
    if (clock) {
        due = clock->mNow + wait.seconds;
        scheduledFrame = clock->mMoves;
        return;
    }
    realTime = wait.realTime;
    due = (realTime ? Time::Real() : Time::Game()) + wait.seconds;
    scheduledFrame = Time::Frame();
}

void Scheduler::Task::Step() {
    if (const Routine::Handle handle = routine.mHandle) {
        Guard([handle] { handle.resume(); });
        // A routine may have cancelled itself while it ran, so a set flag is kept. The final
        // suspend leaves the frame in place, so its promise can still be read after the end.
        ended = ended || handle.done();
        WaitFor(handle.promise().wait);
        return;
    }
    // All of this is settled before the action runs, because the action may free the clock that
    // WaitFor reads. A repeat counts from now, not from the old due time.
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

Scheduler::Task& Scheduler::AddCall(PausableClock* clock, double delay, double interval, Action action) {
    Task& task = Add(action.Owner());
    task.action = std::move(action);
    task.clock = clock;
    task.interval = interval;
    task.WaitFor(Wait::Seconds(delay));
    return task;
}

TaskId Scheduler::After(double seconds, Action action) {
    return Every(seconds, -1, std::move(action));
}

TaskId Scheduler::Every(double delay, double interval, Action action) {
    return AddCall(nullptr, delay, interval, std::move(action)).id;
}

TaskId Scheduler::After(PausableClock& clock, double seconds, Action action) {
    return Every(clock, seconds, -1, std::move(action));
}

TaskId Scheduler::Every(PausableClock& clock, double delay, double interval, Action action) {
    return AddCall(&clock, delay, interval, std::move(action)).id;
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
    // Only marks, because the caller may itself be a task being stepped, and erasing it would
    // destroy a routine while it runs.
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
        if (!task.clock && task.IsLive() && task.IsDue())
            task.Step();
    mTasks.remove_if([](const Task& task) { return !task.IsLive(); });
}

// Ended tasks stay in the list here, because a clock may be advanced from inside a task that Run
// is still stepping.
void Scheduler::RunOn(const PausableClock& clock) {
    // Those asked for meanwhile join the end of the list, and wait for the next move.
    for (Task& task : mTasks)
        if (task.clock == &clock && task.IsLive() && task.IsDue())
            task.Step();
}

} // namespace vexa

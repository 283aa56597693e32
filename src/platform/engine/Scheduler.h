#pragma once

#include <coroutine>
#include <cstdint>
#include <list>

#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"

namespace vexa {

/// Names a delayed call or a routine; the default names none.
enum class TaskId : std::uint64_t {};

/// What a routine can `co_await`.
struct Wait {
    static Wait NextFrame() { return {}; }
    static Wait Seconds(double seconds) { return {seconds, false}; }
    static Wait RealSeconds(double seconds) { return {seconds, true}; }

    double seconds = 0;
    bool realTime = false;
};

/// A function that runs across frames:
///
///     Routine Screen::CountUp() { for (...) { ...; co_await Wait::Seconds(0.1); } }
///     StartRoutine(CountUp());
///
/// Make it a method that takes its arguments by value: a lambda's captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Routine() {
        if (mHandle)
            mHandle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

/// A clock that its owner moves, as a game moves its own while it is not paused. Calls that wait on it run when it
/// moves, in the order in which they were asked for, and end when it is cleared or destroyed. Objects put on it
/// (`SceneObject::SetClock`) step their tweens, clips and particles with it.
class PausableClock final : public Trackable {
public:
    PausableClock() = default;
    PausableClock(const PausableClock&) = delete;
    PausableClock& operator=(const PausableClock&) = delete;
    ~PausableClock() override { Clear(); }

    double Now() const { return mNow; }
    /// The seconds of the latest move; none while it is held.
    float Step() const { return mStep; }
    /// How often it has been cleared.
    std::int64_t Clears() const { return mClears; }
    /// Moves on, then makes the calls that fall due. They may ask for more, cancel others or clear the clock.
    void Advance(float seconds);
    /// Stands still for a frame.
    void Hold() { mStep = 0; }
    /// Cancels every call that waits on the clock, and ends what steps with it.
    void Clear();

private:
    friend class Scheduler;

    double mNow = 0;
    float mStep = 0;
    std::int64_t mMoves = 0;
    std::int64_t mClears = 0;
};

/// Reads the time of something that steps itself once a frame, as a tween or a clip does: a frame's length on game
/// time, or on a pausable clock what the clock has moved since the last step, in whatever order the two come in a
/// frame. So it stands still with the clock and never loses or doubles a move.
class ClockReader {
public:
    /// On game time.
    ClockReader() = default;
    /// On `clock`; none is game time.
    explicit ClockReader(PausableClock* clock) : mClock(clock), mOnClock(clock != nullptr) {
        if (clock)
            mClears = clock->Clears();
    }

    bool IsOn(const PausableClock* clock) const { return mOnClock ? mClock.Get() == clock : clock == nullptr; }
    /// The clock has been cleared or freed since it began: what steps with it ends.
    bool IsCut() const { return mOnClock && (!mClock || mClock->Clears() != mClears); }
    /// The seconds to step by now.
    float Step();
    /// As `Step`, for something that goes on however its clock changes, as a clip does: it starts afresh on a clock
    /// that is new, cleared or none.
    float StepOn(PausableClock* clock);

private:
    Ref<PausableClock> mClock;
    bool mOnClock = false;
    bool mStarted = false;
    double mSeen = 0;
    std::int64_t mClears = 0;
};

/// Runs delayed calls and routines, after the components' update. They go on while their owner is hidden and end the
/// moment it is destroyed. Nothing runs in the frame that scheduled it, however short the wait, nor on a pausable clock
/// in the move that scheduled it.
class Scheduler {
public:
    /// Calls once, after `seconds` of game time. The delegate's owner, if it has one, owns the call.
    static TaskId After(double seconds, Action action);
    /// Calls after `delay` and from then on every `interval`.
    static TaskId Every(double delay, double interval, Action action);
    /// As those, on a pausable clock: the call waits while the clock stands still, and runs when it moves.
    static TaskId After(PausableClock& clock, double seconds, Action action);
    static TaskId Every(PausableClock& clock, double delay, double interval, Action action);
    /// Runs the routine at once, up to its first wait.
    static TaskId Start(const Trackable& owner, Routine routine);

    static bool IsPending(TaskId task);
    static void Cancel(TaskId task);
    /// Cancels the owner's delayed and repeating calls.
    static void CancelCalls(const Trackable& owner);
    static void StopRoutines(const Trackable& owner);

    void Run();

private:
    friend class PausableClock;

    struct Task {
        TaskId id{};
        Lifeline owner;
        Action action;
        Routine routine;
        PausableClock* clock = nullptr; ///< None for game and real time.
        double interval = -1;
        double due = 0;
        bool realTime = false;
        std::int64_t scheduledFrame = 0; ///< Or, on a pausable clock, the move.
        bool ended = false;

        bool IsLive() const { return !ended && (!owner.IsTied() || owner.IsAlive()); }
        bool IsDue() const;
        void WaitFor(Wait wait);
        void Step();
    };

    static Task& Add(Lifeline owner);
    static Task& AddCall(PausableClock* clock, double delay, double interval, Action action);
    void RunOn(const PausableClock& clock);
    template <class Predicate>
    static void EndWhere(Predicate matches);

    /// A list, because a task may add others while it runs. Ended ones are only removed between runs.
    std::list<Task> mTasks;
    std::uint64_t mLastId = 0;
};

} // namespace vexa

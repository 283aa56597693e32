/*
 * Checks when scheduled work runs and when it ends: coroutines, repeated calls, calls on a
 * pausable clock, and delegates bound to an owner. A small owner type records the frame numbers in
 * which its method ran. Calls end through a stop from within, the owner's retirement or the
 * clearing of their clock.
 */
#include "platform/engine/Scheduler.h"

#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;

struct Walker : Trackable {
    void Step() { frames.push_back(Time::Frame()); }
    void OtherStep() {}

    Routine Walk() {
        Step();
        co_await Wait::NextFrame();
        Step();
        co_await Wait::Seconds(0.1);
        Step();
        // Stops the routine that is running. It carries on to its next wait and is not resumed, so
        // the last step stays out.
        Scheduler::StopRoutines(*this);
        co_await Wait::NextFrame();
        Step();
    }

    std::vector<std::int64_t> frames;
};

void RunFrames(Engine& engine, int count) {
    while (count-- > 0)
        engine.RunFrame();
}

TEST(Scheduler, ARoutineRunsAtOnceWaitsExactFramesAndCanStopItself) {
    Engine engine;
    Walker walker;
    Scheduler::Start(walker, walker.Walk());
    RunFrames(engine, 20);
    // It runs at once in frame 0, then in frame 1, and 0.1 seconds are 6 frames more.
    EXPECT_THAT(walker.frames, ElementsAre(0, 1, 7));
}

TEST(Scheduler, RepeatingCallsEndWhenTheirOwnerIsRetired) {
    Engine engine;
    const auto walker = std::make_shared<Walker>();
    Scheduler::Every(0, 0.05, {walker.get(), &Walker::Step});
    RunFrames(engine, 7);
    // The test still holds the walker, so it is retirement and not deletion that ends the calls.
    // The next would have come in frame 10.
    Engine::Retire(walker);
    RunFrames(engine, 7);
    EXPECT_THAT(walker->frames, ElementsAre(1, 4, 7));
}

TEST(Scheduler, CallsOnAPausableClockWaitForItsMovesRunInTheOrderAskedAndEndWhenItIsCleared) {
    Engine engine;
    PausableClock clock;
    std::string story;
    Scheduler::After(clock, 0.1, [&] { story += "a "; });
    Scheduler::After(clock, 0.05, [&] {
        story += "b ";
        Scheduler::After(clock, 0, [&] { story += "later "; });
    });
    Scheduler::After(clock, 0.1, [&] { story += "c "; });
    RunFrames(engine, 20); // the clock stands still
    EXPECT_EQ(story, "");
    for (int move = 0; move < 6; ++move)
        clock.Advance(1.f / 60);
    // "a" and "c" fall due together and keep the order they were asked in.
    EXPECT_EQ(story, "b later a c ");

    // An interval of zero means once for each move of the clock.
    Scheduler::Every(clock, 0, 0, [&] { story += "tick "; });
    Scheduler::After(clock, 0.02, [&] { story += "gone "; });
    clock.Advance(0.01f);
    clock.Clear();
    clock.Advance(0.05f);
    EXPECT_EQ(story, "b later a c tick ");
}

TEST(Delegate, ComparesByOwnerAndMethodAndOutlivesItsOwner) {
    auto walker = std::make_unique<Walker>();
    Walker other;
    const Action step{walker.get(), &Walker::Step};
    EXPECT_EQ(step, Action(walker.get(), &Walker::Step));
    EXPECT_NE(step, Action(walker.get(), &Walker::OtherStep));
    EXPECT_NE(step, Action(&other, &Walker::Step));

    const Action closure{walker.get(), [] { FAIL() << "its owner is gone"; }};
    walker.reset();
    // Calling a delegate whose owner is gone does nothing.
    closure();
}

} // namespace
} // namespace vexa

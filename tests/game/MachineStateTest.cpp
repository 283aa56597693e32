/*
 * Drives a game's state machine through changes made from inside its own callbacks and through a
 * pause. Each test enters a state whose entry is a closure, then runs frames or seconds. Entries,
 * delayed calls and departures append words to one shared string, so a single comparison checks
 * both what ran and in which order.
 */
#include "game/GameTest.h"

namespace vexa {
namespace {

/// A state whose entry is a closure, and that writes down when it is left.
struct Scripted : GameState {
    using GameState::BindEvt;
    using GameState::DelayCall;

    Scripted(GameBase& game, std::string& story, std::function<void(Scripted&)> enter)
        : GameState(game), story(story), enter(std::move(enter)) {}
    void OnEnter() override { enter(*this); }
    void OnLeave() override { story += "leave "; }

    std::string& story;
    std::function<void(Scripted&)> enter;
};

struct Machine : GameTest {
    // Leaves the game while story still exists: the last state's OnLeave appends to it, and
    // members are destroyed after this body.
    ~Machine() override { Manager().LeaveGame(); }
    void Enter(std::function<void(Scripted&)> enter) { game.Sm().Change<Scripted>(game, story, std::move(enter)); }

    std::string story;
    Game_Normal& game = Play(Level({"1"}));
};

TEST_F(Machine, AStateMayReplaceItselfWhileItIsEnteredAndThenHearsNoMore) {
    Enter([&](Scripted& first) {
        first.BindEvt(SceneEvt::Refresh, [&] { story += "heard "; });
        first.DelayCall(0, [&] { story += "late "; });
        Enter([&](Scripted&) { story += "second "; });
        first.story += "end ";
    });
    Send(SceneEvt::Refresh);
    RunFrames(2);
    EXPECT_EQ(story, "leave second end ");
}

TEST_F(Machine, DelaysStandStillInAPauseAndRunInTheOrderAskedFor) {
    Enter([&](Scripted& state) {
        state.DelayCall(0.5f, [&] { story += "a "; });
        state.DelayCall(0.5f, [&] { story += "b "; });
    });
    // 0.4 s before the pause and 0.15 s after it make 0.55 s, just past the 0.5 s delay, so the 10
    // s between must not count.
    RunSeconds(0.4);
    Manager().PauseGame(true);
    RunSeconds(10);
    EXPECT_EQ(story, "");
    Manager().PauseGame(false);
    RunSeconds(0.15);
    EXPECT_EQ(story, "a b ");
}

TEST_F(Machine, ACallbackThatLeavesTheGameCannotStartItAgain) {
    Enter([&](Scripted& state) {
        state.DelayCall(0, [&] {
            Manager().LeaveGame();
            Enter([&](Scripted&) { story += "zombie "; });
        });
    });
    RunFrames(2);
    EXPECT_EQ(story, "leave ");
}

} // namespace
} // namespace vexa

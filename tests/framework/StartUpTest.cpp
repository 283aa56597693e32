/*
 * Launches the whole application on a simulated clock and observes it from outside, through its
 * log, its traced requests, its scene and its stored preferences. A test calls Launch, moves time
 * on with RunUntil and then looks at what happened. Launching again closes the previous game first
 * and keeps the data folder, which is how a test sees what was stored on exit.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/Application.h"
#include "framework/DateTime.h"
#include "framework/PlayerKey.h"
#include "platform/audio/Audio.h"
#include "platform/base/Text.h"
#include "platform/base/Trace.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalConsent.h"
#include "support/LogCapture.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole game from its start scene, with the backend that runs inside it.
class StartUpTest : public testing::Test {
protected:
    ~StartUpTest() override {
        // The game writes its exit time on closing, so it must be gone before its folder is
        // removed. Members are destroyed only after this body, hence the explicit reset.
        game.reset();
        std::filesystem::remove_all(mFolder);
    }

    /// Without `consent`, the player is asked and does not answer.
    void Launch(std::optional<bool> consent, DateTime now = {2026, 6, 1, 12}) {
        // emplace destroys a running game before it builds the new one, so a second Launch reads
        // what the first stored on closing.
        game.emplace(LaunchOptions{.dataFolder = mFolder, .simulation = {{.utcMillis = now.ToMilliseconds()}}});
        // The answer has to be in place before Start, since start-up is what asks for it.
        Engine::Service<LocalConsent>().Script(consent);
        game->Start();
    }

    void RunUntil(double secondsSinceLaunch) {
        // The time is absolute: RunUntil(4.9) after RunUntil(2) runs 2.9 more seconds, and a
        // moment already past runs no frame.
        while (Time::Real() < secondsSinceLaunch) {
            game->GetEngine().Settle();
            game->GetEngine().RunFrame();
        }
        game->GetEngine().Settle();
    }

    /// The endpoints that have been called since the last time of asking.
    std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (const TraceEvent& event : mTrace.Take())
            if (event.kind == "request")
                names.push_back(event.name);
        return names;
    }

    /// The modules in the order in which the log first names them.
    std::vector<std::string> StartedModules() const {
        std::vector<std::string> names;
        for (const std::string& line : log.lines) {
            const std::vector<std::string_view> words = text::Words(line);
            // A matching line has two words, then Module, the name, init and the result. A module
            // may be logged twice in a row, as failed and then success, so a name equal to the
            // last one is skipped.
            if (words.size() == 6 && words[2] == "Module" && (names.empty() || names.back() != words[3]))
                names.emplace_back(words[3]);
        }
        return names;
    }

    LogCapture log;
    std::optional<Application> game;

private:
    Trace::Recorder mTrace;
    // The process id keeps test processes that run side by side out of each other's folder.
    std::string mFolder = fmt::format("{}vexa-start-{}", testing::TempDir(), getpid());
};

TEST_F(StartUpTest, BringsTheModulesUpInOrderAndLogsInOnce) {
    Launch(true);
    // No frame has run yet, so this is the rate during start-up; it is 60 once the modules are up.
    EXPECT_EQ(Time::TargetFrameRate(), 40);
    RunUntil(3);
    EXPECT_THAT(StartedModules(),
                ElementsAre("TimeManager", "HardwareModule", "BundleMngr", "InputModule", "TableManager", "GameManager",
                            "GlobalData", "UIManager", "SoundManager", "GDPRManager", "BuglyManager", "SDKManager",
                            "NetworkManager", "ActivityManager", "PushManager", "FuncManager", "DailyTaskManager"));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_THAT(Requests(), Contains("doLogin").Times(1));
    EXPECT_EQ(Scene::Find("UILogo"), nullptr);
}

TEST_F(StartUpTest, WaitsBehindTheLogoWithMusicAndNoTrafficUntilThePlayerConsents) {
    Launch(std::nullopt);
    std::vector<std::string> sounds;
    // Added before the first frame runs, so no sound of the start-up is missed.
    Audio::Get().Played.Add([&](const std::string& name) { sounds.push_back(name); });
    RunUntil(3);
    // SoundManager comes before GDPRManager in the start order and NetworkManager after it.
    // Start-up stuck at consent therefore has music but no requests.
    EXPECT_EQ(StartedModules().back(), "GDPRManager");
    EXPECT_THAT(sounds, ElementsAre("yy01"));
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_NE(Scene::Find("UILogo"), nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartUpTest, AHiddenWindowHoldsTheMusicAlsoWhileConsentIsAsked) {
    Launch(std::nullopt);
    RunUntil(3);
    // Makes sure start-up is still waiting; otherwise the pause below would be tried on a fully
    // started game.
    ASSERT_EQ(StartedModules().back(), "GDPRManager");
    game->GetEngine().SetPaused(true);
    EXPECT_TRUE(Audio::Get().IsPaused());
    game->GetEngine().SetPaused(false);
    EXPECT_FALSE(Audio::Get().IsPaused());
}

TEST_F(StartUpTest, RefusingConsentQuitsAndTheExitTimeIsKept) {
    Launch(false);
    RunUntil(1);
    EXPECT_TRUE(game->GetEngine().IsQuitRequested());
    EXPECT_THAT(Requests(), IsEmpty());
    // Closes the first game, which stores the exit time; the new one finds it in the same folder.
    Launch(false);
    EXPECT_TRUE(Prefs::HasKey(PlayerKey::LastOutTimes));
}

TEST_F(StartUpTest, ClosingBeforeTheFirstFrameStopsEveryModuleSafely) {
    Launch(std::nullopt);
    // No frame has run, so no module has had its turn to start, yet the stop still stores the exit
    // time.
    game.reset();
    EXPECT_THAT(log.errors, IsEmpty());
    Launch(std::nullopt);
    EXPECT_TRUE(Prefs::HasKey(PlayerKey::LastOutTimes));
}

TEST_F(StartUpTest, MidnightFetchesTheDaysDataOnce) {
    // Midnight comes five seconds after launch: there must be no login up to 4.9 seconds and one
    // by 9.
    Launch(true, {2026, 12, 31, 23, 59, 55});
    RunUntil(2);
    // Throws away the requests of start-up, so that its own doLogin is not counted below.
    Requests();
    RunUntil(4.9);
    EXPECT_THAT(Requests(), Contains("doLogin").Times(0));
    RunUntil(9);
    EXPECT_THAT(Requests(), testing::AllOf(Contains("doLogin").Times(1), Contains("activityData").Times(1)));
}

TEST_F(StartUpTest, ComingBackOnALaterDayFetchesItsDataAtOnce) {
    Launch(true);
    RunUntil(2);
    Requests();
    game->GetEngine().SetPaused(true);
    Engine::Service<Clock>().Skip(24 * 3600);
    game->GetEngine().SetPaused(false);
    // Skipping a day moves the clock far ahead, so the limit is set from the present time and not
    // as seconds since launch.
    RunUntil(Time::Real() + 0.1);
    EXPECT_THAT(Requests(), Contains("doLogin").Times(1));
}

} // namespace
} // namespace vexa

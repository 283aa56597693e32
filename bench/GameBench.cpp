#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Driver.h"
#include "app/Application.h"
#include "config/LevelData.h"
#include "data/GlobalData.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/FramePacer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/SceneRenderer.h"
#include "support/ScreenOpenings.h"
#include "support/TempFolder.h"
#include "ui/core/UIManager.h"

// The whole game in a real window, as the player sees it: start-up, screens, the busiest level, memory and a long
// record. Each needs a display; on the CPU's OpenGL that is `Xvfb :N` and DISPLAY=:N.

namespace vexa {
namespace {

using Moment = std::chrono::steady_clock;

constexpr const char* kHomePage = "UIMainPanel";
constexpr double kMillisPerFrame = 1000.0 / 60;

double MillisSince(Moment::time_point start) {
    return std::chrono::duration<double, std::milli>(Moment::now() - start).count();
}

/// The resident set of this process, the graphics driver's share included, in MB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

LaunchOptions SimulatedRun(const std::filesystem::path& folder) {
    LaunchOptions options;
    options.dataFolder = folder.string();
    options.simulation.emplace(LaunchOptions::Simulation{});
    return options;
}

/// The driver's game, drawn and shown in a window after every frame it runs, with the time each frame took.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& folder) : mDriver(SimulatedRun(folder), "en_US") {
        mDriver.SetAfterFrame([this] {
            if (mDrawing)
                Draw();
            const auto now = Moment::now();
            mFrames.push_back(std::chrono::duration<double, std::milli>(now - mFrameStart).count());
            mFrameStart = now;
        });
    }

    /// Runs a driver command and answers its answer; a failure ends the benchmark.
    Json Run(const std::string& line) {
        Json answer = mDriver.Execute(line);
        if (!answer["ok"].AsBool())
            throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].AsString()));
        return answer;
    }
    /// The same without drawing, for what only sets a test up. A failure may be answered instead.
    Json Quietly(const std::string& line, bool failureEnds = true) {
        mDrawing = false;
        Json answer = failureEnds ? Run(line) : mDriver.Execute(line);
        mDrawing = true;
        return answer;
    }

    void Frames(int count) { mDriver.RunFrames(count); }
    /// A frame as the window runs it: loads and requests go on beside it rather than being waited for.
    void WindowFrame() {
        const auto start = Moment::now();
        Engine::Current().RunFrame();
        mSplit.logic += MillisSince(start);
        Draw();
    }
    void Draw() {
        const auto start = Moment::now();
        mScene.Draw();
        const auto drawn = Moment::now();
        mWindow.GetRenderer().Present();
        mSplit.draw += std::chrono::duration<double, std::milli>(drawn - start).count();
        mSplit.present += MillisSince(drawn);
        ++mSplit.pictures;
        const FrameStats& stats = mWindow.GetRenderer().Stats();
        mSplit.uploads += stats.textureUploads;
        mSplit.drawCalls += stats.drawCalls;
        mMostDrawCalls = std::max(mMostDrawCalls, stats.drawCalls);
    }
    /// Where the time of the frames since the last call went.
    struct Split {
        double logic = 0;   ///< running the game's frames in the window's loop
        double draw = 0;    ///< gathering the scene and handing its triangles to the driver
        double present = 0; ///< the driver finishing the picture
        int pictures = 0;
        int uploads = 0;
        int drawCalls = 0;
    };
    Split TakeSplit() { return std::exchange(mSplit, {}); }
    /// The most draw calls that a picture has taken since the last call.
    int TakeMostDrawCalls() { return std::exchange(mMostDrawCalls, 0); }

    /// The milliseconds of each frame since the last call, from the end of the one before it.
    std::vector<double> TakeFrames() {
        mFrameStart = Moment::now();
        return std::exchange(mFrames, {});
    }

private:
    drive::Driver mDriver;
    Window mWindow{"Vexa"};
    SceneRenderer mScene{mWindow.GetRenderer()};
    bool mDrawing = true;
    int mMostDrawCalls = 0;
    Split mSplit;
    std::vector<double> mFrames;
    Moment::time_point mFrameStart = Moment::now();
};

/// Runs the benchmark's body, and turns a missing display or a stuck game into a skipped benchmark.
template <class Body>
void Guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

/// Opens every screen once, over the home page it asks for, and lets it load its art; then `opened` may look at it.
void OpenEveryScreen(WindowedGame& game, const std::function<void(const std::string&, const std::string&)>& opened) {
    constexpr int kLoadFrames = 30;
    for (const std::string& screen : Screens()) {
        const auto known = kOpenings.find(screen);
        const Opening opening = known == kOpenings.end() ? Opening{} : known->second;
        game.Quietly("close");
        game.Quietly("pop-ups hold");
        for (const std::string& command : opening.before)
            game.Quietly(command);
        const std::string open = fmt::format("open {} {}", screen, opening.argument);
        game.Run(open);
        game.Frames(kLoadFrames);
        opened(screen, open);
    }
    game.Quietly("close");
    game.Quietly("home 30");
}

/// A returning player starts the game: from making the application to the first picture with the home page, and on
/// to the one in which the logo has gone. Paced as the window paces it, on the real clock.
void LaunchToHome(benchmark::State& state) {
    Guarded(state, [&] {
        const TempFolder folder;
        {
            WindowedGame first(folder.Path());
            first.Run("home 30");
        }
        std::vector<double> logoGone;
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = Moment::now();
            LaunchOptions options;
            options.dataFolder = folder.Path().string();
            Application application(options);
            Window window("Vexa");
            SceneRenderer scene(window.GetRenderer());
            application.Start();
            FramePacer pacer(start);
            double home = 0;
            while (home == 0 || Scene::Find("UILogo")) {
                if (MillisSince(start) > 10'000)
                    throw std::runtime_error("the home page did not come within 10 seconds");
                std::this_thread::sleep_until(pacer.NextFrame());
                for (int frames = pacer.TakeDueFrames(Moment::now(), Time::TargetFrameRate()); frames > 0; --frames)
                    application.GetEngine().RunFrame();
                scene.Draw();
                window.GetRenderer().Present();
                if (home == 0 && UIManager::IsPanelShow(kHomePage))
                    home = MillisSince(start);
            }
            logoGone.push_back(MillisSince(start));
            state.SetIterationTime(home / 1000);
        }
        state.counters["logo_gone_ms"] = Percentile(logoGone, 0.5);
    });
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// Each screen whose art has been loaded once, opened again: from the call to the end of the first picture that shows
/// it. The figure is the slowest screen's; the label names those that took longer than two frames at 60 Hz.
void OpenLoadedScreen(benchmark::State& state) {
    Guarded(state, [&] {
        constexpr int kClosingFrames = 30;
        // VEXA_BENCH_SPLITS=1 prints where each screen's time went.
        const bool splits = std::getenv("VEXA_BENCH_SPLITS") != nullptr;
        const TempFolder folder;
        WindowedGame game(folder.Path());
        std::vector<double> times;
        std::string slow;
        double worst = 0;
        for ([[maybe_unused]] auto iteration : state) {
            OpenEveryScreen(game, [&](const std::string& screen, const std::string& open) {
                game.Run("close " + screen);
                game.Frames(kClosingFrames);
                // As a tap would: the screen opens during a frame, and the picture after it shows it.
                game.TakeSplit();
                const auto start = Moment::now();
                game.Run(open);
                const double opening = MillisSince(start);
                // Some screens close themselves as soon as they are shown.
                bool shown = UIManager::IsPanelShow(screen);
                do {
                    if (MillisSince(start) > 1000)
                        throw std::runtime_error(screen + " did not open again within a second");
                    game.WindowFrame();
                    shown = shown || UIManager::IsPanelShow(screen);
                } while (!shown);
                const double took = MillisSince(start);
                if (splits) {
                    const auto split = game.TakeSplit();
                    fmt::print(stderr,
                               "{:<28} {:6.1f} ms: open {:5.1f}, logic {:5.1f}, draw {:5.1f}, present {:5.1f}; "
                               "{} pictures, {} draw calls, {} uploads\n",
                               screen, took, opening, split.logic, split.draw, split.present, split.pictures,
                               split.drawCalls, split.uploads);
                }
                times.push_back(took);
                worst = std::max(worst, took);
                if (took > 2 * kMillisPerFrame)
                    slow += fmt::format("{} {:.0f} ms, ", screen, took);
            });
            state.SetIterationTime(worst / 1000);
        }
        state.SetLabel(slow);
        state.counters["screens"] = static_cast<double>(times.size());
        state.counters["median_ms"] = Percentile(times, 0.5);
        state.counters["over_2_frames"] =
            static_cast<double>(std::ranges::count_if(times, [](double took) { return took > 2 * kMillisPerFrame; }));
    });
}
BENCHMARK(OpenLoadedScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The level that starts with the most balls times the most bricks on the board.
int BusiestLevel() {
    int busiest = 0;
    long most = -1;
    const auto folder = std::filesystem::path(AssetLibrary::Get().DataFolder()) / "Resources/LevelDatas";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file())
            continue;
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        const LevelData level = LevelData::Parse(text.str());
        const auto onBoard = static_cast<long>(std::min<std::size_t>(level.mBlockDatas.size(), level.mStartRow));
        long bricks = 0;
        for (auto row = level.mBlockDatas.end() - onBoard; row != level.mBlockDatas.end(); ++row)
            bricks += std::ranges::count_if(
                *row, [](const auto& block) { return block && block->mBlockType != BlockType::None; });
        if (const long busy = bricks * level.mStartBallCount; busy > most)
            most = busy, busiest = level.mLeve;
    }
    return busiest;
}

/// The first volleys of the busiest level, each frame drawn: the figure is the median frame, with the 99th
/// percentile and the share of frames slower than 60 Hz.
void BusiestLevelFrame(benchmark::State& state) {
    Guarded(state, [&] {
        const TempFolder folder;
        WindowedGame game(folder.Path());
        const int level = BusiestLevel();
        game.Quietly("home 30");
        std::vector<double> frames;
        for ([[maybe_unused]] auto iteration : state) {
            game.Quietly(fmt::format("play {}", level));
            game.TakeFrames();
            game.TakeMostDrawCalls();
            for (const char* degrees : {"80", "100", "60"})
                if (game.Run(fmt::format("shoot {}", degrees))["won"].AsBool())
                    break;
            frames = game.TakeFrames();
            state.counters["draw_calls"] = game.TakeMostDrawCalls();
            state.SetIterationTime(Percentile(frames, 0.5) / 1000);
        }
        state.SetLabel(fmt::format("level {}", level));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["missed_60Hz"] =
            static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > kMillisPerFrame; })) /
            static_cast<double>(frames.size());
    });
}
BENCHMARK(BusiestLevelFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// Plays a level as far as three volleys take it, drawing where each volley ends.
void PlayBriefly(WindowedGame& game, int level) {
    game.Quietly(fmt::format("play {}", level));
    game.Draw();
    for (const char* degrees : {"70", "110", "85"}) {
        const Json answer = game.Quietly(fmt::format("shoot {}", degrees), false);
        game.Draw();
        if (!answer["ok"].AsBool() || answer["won"].AsBool())
            break;
    }
}

/// Resident memory once every screen has been opened, and after 100 levels more; the figure is the growth.
void MemoryAfterLevels(benchmark::State& state) {
    Guarded(state, [&] {
        constexpr int kLevels = 100;
        const TempFolder folder;
        WindowedGame game(folder.Path());
        double screens = 0;
        double levels = 0;
        // Both are taken on the home page, once its pictures have settled and what has gone is dropped.
        const auto settledAtHome = [&game] {
            game.Quietly("home 30");
            game.Frames(60);
            return ResidentMegabytes();
        };
        for ([[maybe_unused]] auto iteration : state) {
            OpenEveryScreen(game, [](const std::string&, const std::string&) {});
            screens = settledAtHome();
            for (int level = 30; level < 30 + kLevels; ++level) {
                PlayBriefly(game, level);
                // What the benchmark and the driver note of each level, which a player's game does not keep.
                game.TakeFrames();
                game.Quietly("events");
            }
            levels = settledAtHome();
            state.SetIterationTime(0);
        }
        state.counters["screens_MB"] = screens;
        state.counters["levels_MB"] = levels;
        state.counters["growth_pct"] = (levels - screens) / screens * 100;
    });
}
BENCHMARK(MemoryAfterLevels)->UseManualTime()->Iterations(1);

/// The frame in which a record of 3,000 passed levels changes, against one in which nothing changes: the figure is
/// what the change adds, at the median; `p99_ms` is its 99th percentile.
void LongRecordChange(benchmark::State& state) {
    Guarded(state, [&] {
        constexpr int kSamples = 200;
        const TempFolder folder;
        WindowedGame game(folder.Path());
        game.Quietly("home 3001");
        Engine& engine = Engine::Current();
        std::vector<double> quiet;
        std::vector<double> changed;
        const auto timeFrame = [&engine] {
            const auto start = Moment::now();
            engine.RunFrame();
            return MillisSince(start);
        };
        for ([[maybe_unused]] auto iteration : state) {
            for (int sample = 0; sample < kSamples; ++sample) {
                quiet.push_back(timeFrame());
                GlobalData::SafeModifyValue([](GameRecord& record) { ++record.coin; });
                changed.push_back(timeFrame());
            }
            state.SetIterationTime((Percentile(changed, 0.5) - Percentile(quiet, 0.5)) / 1000);
        }
        state.counters["levels"] = static_cast<double>(GlobalData::Record().starData.size());
        state.counters["quiet_ms"] = Percentile(quiet, 0.5);
        state.counters["p99_ms"] = Percentile(changed, 0.99) - Percentile(quiet, 0.5);
    });
}
BENCHMARK(LongRecordChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace vexa

#include <benchmark/benchmark.h>

#include <chrono>

#include "data/GlobalData.h"
#include "platform/engine/Template.h"
#include "support/StartFramework.h"
#include "support/TestBoard.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 3000;

void StartModules(Engine& engine) {
    StartFramework(engine);
    Template(R"(<object name="UIRoot" layer="UI" scale="0.00104166667"><camera name="CameraUI"/></object>)")
        .Instantiate();
    StartModule(GameManager::Instance());
    StartModule(GlobalData::Instance());
    StartModule(UIManager::Instance());
}

/// Nine lines of bricks that outlast the run, with or without lanes between them for the balls to rattle in.
void Fill(TestBoard& board, bool lanes) {
    constexpr BlockType kKinds[] = {BlockType::Normal, BlockType::Triangle, BlockType::Normal, BlockType::Circle};
    for (int line = 2; line <= 10; ++line) {
        for (int column = 1; column <= 9; ++column) {
            const BlockType kind = kKinds[(line + column) % 4];
            const auto direction = kind == BlockType::Triangle ? DirctionType(1 + column % 8) : DirctionType::None;
            if (!lanes || (column != 3 && column != 7))
                board.Put(line, column, {.mBlockType = kind, .mDirType = direction, .mHp = 1'000'000});
        }
    }
    board.Game().CheckImgRefresh();
}

/// The whole logic of a frame, effects included, with that many balls in the air: each one that comes back is fired
/// again. The budget for 500 balls is a sixteenth of a frame, 1042 us, at the 99th percentile.
void VolleyFrame(benchmark::State& state, bool lanes) {
    Engine engine;
    StartModules(engine);
    TestBoard board;
    engine.RunFrame();
    Fill(board, lanes);

    RandomStream dice;
    const Vec2 start = board.Game().StartPos();
    board.onReturn = [&](Ball& ball) {
        ball.Launch({ball.Position().x, start.y}, DirectionOf(dice.Range(7.f, 173.f)), board.speed);
    };
    for (int i = 0; i < state.range(0); ++i)
        board.Fire(start + Vec2(dice.Range(-0.5f, 0.5f), 0), dice.Range(7.f, 173.f));

    const auto frame = [&] {
        const auto begin = std::chrono::steady_clock::now();
        board.StepAll();
        engine.RunFrame();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state)
        times.push_back(frame());

    std::ranges::sort(times);
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["flying"] = board.StepAll();
}
BENCHMARK_CAPTURE(VolleyFrame, lanes, true)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
// Every cell of the nine lines taken: the balls meet a brick every few frames, and cast each time.
BENCHMARK_CAPTURE(VolleyFrame, full, false)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vexa

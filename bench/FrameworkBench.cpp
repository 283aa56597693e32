#include <benchmark/benchmark.h>

#include <cstdlib>

#include "config/TableManager.h"
#include "framework/Events.h"
#include "framework/resource/ResMngr.h"
#include "platform/base/Math.h"

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

// Replaced for the whole program, in order to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vexa {
namespace {

/// Listens as a ball does: to a dozen events, of which the one that is sent was bound last.
struct Listener : Trackable {
    static constexpr int kOtherEvents = 11;

    Listener() {
        for (int event = 0; event < kOtherEvents; ++event) {
            observer.BindEvt(static_cast<SceneEvt>(event), {this, &Listener::Move});
            observer.BindEvtN(static_cast<SceneEvt>(event), {this, &Listener::Gather});
        }
        observer.BindEvt(SceneEvt::BallMove, {this, &Listener::Move});
        observer.BindEvtN(SceneEvt::MeetRecover, {this, &Listener::Gather});
        subject.Register(observer);
    }
    void Move() { position.x += 1; }
    void Gather(const EventValues<SceneEvt::MeetRecover>& values) {
        position = values.Get<1>() ? values.Get<0>() : position;
    }

    Subject<SceneEvt> subject;
    Observer<SceneEvt> observer;
    Vec2 position{};
};

/// Runs for every ball in every frame, so `allocations` must be 0.
template <class... Values>
void DeliverEvent(benchmark::State& state, SceneEvt event, Values... values) {
    Listener listener;
    std::int64_t made = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = allocations;
        listener.subject.Notify(event, values...);
        made += allocations - before;
    }
    benchmark::DoNotOptimize(listener.position);
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK_CAPTURE(DeliverEvent, plain, SceneEvt::BallMove);
BENCHMARK_CAPTURE(DeliverEvent, withArguments, SceneEvt::MeetRecover, Vec2(1, 2), true);

/// All shipped tables, from their bundle. This happens within one frame of start-up, and may take three: 50 ms.
void LoadAllTables(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Engine engine;
        ResMngr& resources = ResMngr::Instance();
        resources.Init();
        state.ResumeTiming();
        TableManager::Instance().Init();
        resources.Fini();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa

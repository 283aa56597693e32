#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "backend/AttemptLimit.h"
#include "backend/WriteBudget.h"

namespace vexa::backend {
namespace {

std::string AddressNumber(int number) {
    return fmt::format("10.{}.{}.{}", (number >> 16) & 255, (number >> 8) & 255, number & 255);
}

/// A try from a new address while as many others as the argument still have tries out, as when a script goes through
/// addresses by the thousand.
void TryWhileManyAddressesAreHeld(benchmark::State& state) {
    AttemptLimit limit("a try", 30, 20'000);
    int next = 0;
    for (; next < state.range(0); ++next)
        limit.Allow(AddressNumber(next), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(limit.Allow(AddressNumber(next++), 0));
}
BENCHMARK(TryWhileManyAddressesAreHeld)->Arg(1'000)->Arg(100'000)->Arg(400'000);

/// A write of an account while as many others as the argument still have writes out, as when a script writes from
/// many accounts at once.
void WriteWhileManyAccountsAreHeld(benchmark::State& state) {
    WriteBudget budget("a write", 8 << 20, 64 << 10);
    std::int64_t next = 0;
    for (; next < state.range(0); ++next)
        budget.Take(next, 4096, 0, "10.0.0.1");
    for (auto _ : state)
        benchmark::DoNotOptimize(budget.Take(next++, 4096, 0, "10.0.0.1"));
}
BENCHMARK(WriteWhileManyAccountsAreHeld)->Arg(1'000)->Arg(100'000)->Arg(400'000);

} // namespace
} // namespace vexa::backend

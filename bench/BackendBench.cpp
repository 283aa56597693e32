#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "backend/AttemptLimit.h"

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

} // namespace
} // namespace vexa::backend

// Time per round for a scripted session, in-process: the same won round
// (cards and keys chosen) played 10 to 10,000 times, then the tally. The
// complexity report says whether the time per round stays flat.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game/game.h"

namespace {

void BM_Session(benchmark::State& state) {
  const auto korok = static_cast<int>(state.range(0));
  std::string billentyuk = "k";
  std::vector<std::uint32_t> lapok;
  for (int n = 0; n < korok; ++n) {
    billentyuk += n == 0 ? "in" : "iin";
    lapok.insert(lapok.end(), {7, 15, 23, 30});  // 20 against 19
  }
  billentyuk += "nx";
  // The text goes where the real game's goes, to a descriptor: a string
  // that grew with the session would time the cache, not the game.
  const int semmi = open("/dev/null", O_WRONLY);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    jatek j;
    j.sors.sor = lapok;
    j.kon.bemenet = &billentyuk;
    j.kon.ki = semmi;
    const int allapot = futas(j);
    if (allapot != 0 || j.nyert != korok) std::abort();
  }
  close(semmi);
  state.SetComplexityN(korok);
  state.counters["per_round"] =
      benchmark::Counter(static_cast<double>(korok),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Session)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();

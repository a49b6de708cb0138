// Time per round for a scripted session, in-process: the same won round
// (cards and keys chosen) played 10 to 10,000 times, then the tally. The
// complexity report says whether the time per round stays flat.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game.h"

namespace {

void BM_Session(benchmark::State& state) {
  const auto korok = static_cast<int>(state.range(0));
  std::string billentyuk = "k";
  std::vector<std::uint32_t> kiosztas;
  for (int n = 0; n < korok; ++n) {
    billentyuk += n == 0 ? "in" : "iin";
    kiosztas.insert(kiosztas.end(), {7, 15, 23, 30});  // 20 against 19
  }
  billentyuk += "nx";
  // The keys come from a file, the text goes to /dev/null, as the real
  // game's do: a string that grew with the session would time the cache.
  std::FILE* kulcsfajl = std::tmpfile();
  if (kulcsfajl == nullptr || std::fputs(billentyuk.c_str(), kulcsfajl) < 0 ||
      std::fflush(kulcsfajl) != 0) {
    std::abort();
  }
  const int semmi = open("/dev/null", O_WRONLY);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    std::rewind(kulcsfajl);
    jatek j;
    j.sors.sor = kiosztas;
    j.kon.bemeneti = fileno(kulcsfajl);
    j.kon.kimeneti = semmi;
    const int allapot = futas(j);
    if (allapot != 0 || j.nyert != korok) std::abort();
  }
  close(semmi);
  std::fclose(kulcsfajl);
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

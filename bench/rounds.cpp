// Time per round for a scripted session, in-process: the same won round
// (cards and keys chosen) played 10 and 10,000 times, then the tally.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/game.h"

namespace {

double korido(int korok) {
  std::string billentyuk = "k";
  jatek j;
  for (int n = 0; n < korok; ++n) {
    billentyuk += n == 0 ? "in" : "iin";
    j.sors.sor.insert(j.sors.sor.end(), {7, 15, 23, 30});  // 20 against 19
  }
  billentyuk += "nx";
  std::istringstream be(billentyuk);
  std::ostringstream ki;
  j.kon.be = &be;
  j.kon.ki = &ki;
  const auto kezd = std::chrono::steady_clock::now();
  const int allapot = futas(j);
  const auto ido = std::chrono::steady_clock::now() - kezd;
  if (allapot != 0 || j.nyert != korok) std::abort();
  return std::chrono::duration<double, std::micro>(ido).count() / korok;
}

}  // namespace

int main(int argc, char** argv) {
  const int sok = argc > 1 ? std::atoi(argv[1]) : 10000;
  // The best of five runs: the least disturbed by the rest of the machine.
  double keves = 1e9, tobb = 1e9;
  for (int n = 0; n < 5; ++n) {
    keves = std::min(keves, korido(10));
    tobb = std::min(tobb, korido(sok));
  }
  std::printf("time per round: %.2f us at 10 rounds, %.2f us at %d rounds\n",
              keves, tobb, sok);
  return 0;
}

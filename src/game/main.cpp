// The program: the source seeded from the clock, the process's console,
// the run, and its exit status.
#include <cstdlib>

#include "game.h"

int main() {
  jatek j;               // the deck with empty names, counters at 0
  j.sors = idoforras();  // seeded before anything else runs
  j.kon = megnyit();
  const int allapot = futas(j);
  if (allapot != 0) std::exit(allapot);
  return 0;
}

// The program: the source seeded from the clock, the process's console,
// the run, and its exit status.
#include <cstdlib>

#include "game.h"

int main() {
  jatek j;               // the deck with empty names, counters at 0
  j.sors = idoforras();  // seeded before anything else runs
  j.kon = megnyit();
  const int allapot = futas(j);
  // The early ends leave by exit, as the game always has, and only the
  // normal end returns from main: whatever a caller or a platform hooks
  // on either way out sees it as before.
  if (allapot != rendesvege) std::exit(allapot);
  return rendesvege;
}

#include <cstdlib>
#include <utility>

#include "console/terminal.h"
#include "game/game.h"

int main() {
  forras sors = idoforras();  // seeded before anything else runs
  jatek j;                    // the deck with empty names, counters at 0
  j.sors = std::move(sors);
  j.kon.utf8 = terminal_utf8();
  terminal_start();
  const int allapot = futas(j);
  if (allapot != 0) std::exit(allapot);
  return 0;
}

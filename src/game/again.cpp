// The play-again question after a round.
#include "steps.h"

// Repeats the question until i or n matches: i returns no value, n the osszesites result, a failed
// read koraivege.
vege ujra(jatek& j) {
  for (;;) {
    ir(j.kon, "Szeretne még egyet játszani? (i/n)\n");
    if (!olvas(j.kon)) return koraivege;
    if (egyezik(j.kon, 'i')) {
      ir(j.kon, "Akkor hajrá! Úgyis én fogok nyerni!\n");
      return std::nullopt;
    }
    if (egyezik(j.kon, 'n')) return osszesites(j);
  }
}

// Dealing a card and showing it.
#include "steps.h"

// Dealing takes the index huz picks in csomag and returns that card by reference, which mutat then
// prints with its value.
const kartyak& oszt(jatek& j) {
  return j.csomag[static_cast<std::size_t>(huz(j.csomag, j.sors))];
}

void mutat(jatek& j, std::string_view bevezeto, const kartyak& lap) {
  ir(j.kon, bevezeto);
  ir(j.kon, lap.nev);
  ir(j.kon, "\nmelynek értéke: ");
  ir(j.kon, lap.ertek);
  ir(j.kon, "\n");
}

void mutatkovetkezo(jatek& j, const kartyak& lap) {
  mutat(j, "A kapott kártya a ", lap);
}

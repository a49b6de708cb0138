#include "game/game.h"

const kartyak& oszt(jatek& j) {
  return j.lapok[static_cast<std::size_t>(huz(j.lapok, j.sors))];
}

void mutat(jatek& j, const kartyak& lap, std::string_view osszegszoveg,
           std::int32_t ossz) {
  ir(j.kon, "A kapott kártya a ");
  ir(j.kon, lap.nev);
  ir(j.kon, "\nmelynek értéke: ");
  ir(j.kon, lap.ertek);
  ir(j.kon, osszegszoveg);
  ir(j.kon, ossz);
  ir(j.kon, "\n");
}

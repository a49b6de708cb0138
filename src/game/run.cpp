// The whole run: the welcome, the menu, then rounds until one step ends it.
#include "steps.h"

int futas(jatek& j) {
  ir(j.kon, "Üdvözlöm a huszonegyes játékban!\n");
  vege v = menu(j);
  while (!v) {
    v = kor(j);
    if (!v) v = ujra(j);
  }
  // A run whose texts were lost has not succeeded, however it ended.
  if (!kiurit(j.kon)) return koraivege;
  return *v;
}

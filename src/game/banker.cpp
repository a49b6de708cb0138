// The banker's turn, by its fixed rule.
#include "steps.h"

namespace {

constexpr std::int32_t megall = 19;  // the banker stands on 19 or more

}  // namespace

void bankarresz(jatek& j) {
  // The banker looks at its own total only: not at the player's, and not
  // at how many cards it holds.
  j.bankarossz = 0;
  while (j.bankarossz < megall) {
    const kartyak& lap = oszt(j);
    j.bankarossz += lap.ertek;
    mutatkovetkezo(j, lap);
    ir(j.kon, "A kártyáim értéke:");
    ir(j.kon, j.bankarossz);
    ir(j.kon, "\n");
  }
}

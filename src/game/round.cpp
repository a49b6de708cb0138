// A round: the turns in order, then the outcome.
#include "steps.h"

vege kor(jatek& j) {
  // A disqualification or a failed read in the player's turn stops the round here: jatszott has
  // already risen, but the banker draws nothing and no outcome is counted.
  if (vege v = jatekosresz(j)) return v;
  bankarresz(j);
  eredmeny(j);
  return std::nullopt;
}

void eredmeny(jatek& j) {
  ir(j.kon, "az én kártyáim értéke: ");
  ir(j.kon, j.bankarossz);
  ir(j.kon, ", az öné pedig ");
  ir(j.kon, j.jatekosossz);
  ir(j.kon, "\n");

  const bool jatekosbent = j.jatekosossz <= pontkorlat;
  const bool bankarbent = j.bankarossz <= pontkorlat;
  // The branches depend on their order, and one counter rises per call. 22 against 22 is no draw:
  // with both flags false it reaches the last branch. 20 against 18 passes the first two and wins
  // in the third.
  if (jatekosbent && bankarbent && j.jatekosossz == j.bankarossz) {
    ir(j.kon, "Hopsz, döntetlen! Önnek kivételesen nagy szerencséje van...\n");
    ++j.dontetlen;
  } else if (jatekosbent && bankarbent && j.jatekosossz < j.bankarossz) {
    ir(j.kon,
       "Hát ez ma önnek nem jött be... Na de nembaj, majd legközelebb!\n");
    ++j.vesztett;
  } else if (jatekosbent) {  // higher than the banker, or the banker bust
    ir(j.kon, "Gratulálok, ön nyert!\n");
    ++j.nyert;
  } else if (bankarbent) {
    ir(j.kon,
       "Sajnálom, ön sajnos most nem nyert... De ne adja fel, próbálkozzon "
       "tovább!\n");
    ++j.vesztett;
  } else {
    ir(j.kon, "Hát így jártunk, egyikünk se nyert.\n");
    ++j.kettosfuccs;
  }
}

// The player's turn: the first card, the draw question, the limits and
// the test of the stop.
#include <string_view>

#include "steps.h"

namespace {

constexpr std::int32_t lapkorlat = 5;    // five cards end the turn
constexpr std::int32_t legkevesebb = 2;  // fewest cards for a valid stop
constexpr std::int32_t legalabb = 15;    // fewest points for a valid stop

constexpr std::string_view kiesett =
    "Szabálytalan művelet, ezért ön kiesett! Máskor figyelmesebben olvassa "
    "el a játék leírását!\nÉn nem szomorkodok, mivel ilyenkor mindent visz "
    "a bank!\nBüntetésül nyomjon le egy billentyűt!\n";

}  // namespace

vege jatekosresz(jatek& j) {
  feltolt(j.csomag);
  ++j.jatszott;
  const kartyak& elso = oszt(j);
  j.jatekosossz = elso.ertek;
  j.lapszam = 1;
  mutat(j, "Az első húzott kártyája a ", elso);

  for (;;) {
    ir(j.kon, "Szeretne újra húzni? (i/n)\n");
    if (!olvas(j.kon)) return koraivege;
    if (egyezik(j.kon, 'i')) {
      const kartyak& lap = oszt(j);
      j.jatekosossz += lap.ertek;
      ++j.lapszam;
      mutatkovetkezo(j, lap);
      ir(j.kon, "A kártyái összértéke:");
      ir(j.kon, j.jatekosossz);
      ir(j.kon, "\n");
    }
    // Only a drawn card can reach a limit, so this is said once a turn.
    const bool hatarnal = j.lapszam >= lapkorlat || j.jatekosossz >= pontkorlat;
    if (hatarnal) {
      if (j.jatekosossz == pontkorlat) {
        ir(j.kon, "Az nevet a legjobban, aki utoljára nevet!\n");
        ir(j.kon, "Most én következem!\n");
      } else {
        ir(j.kon, "Sajnálom, ennél többet nem húzhat! Épp ezért én jövök!\n");
      }
    }
    if (hatarnal || egyezik(j.kon, 'n')) {
      if (j.lapszam < legkevesebb || j.jatekosossz < legalabb) {
        ir(j.kon, kiesett);
        var(j.kon);
        return koraivege;
      }
      return std::nullopt;
    }
  }
}

// The main menu, the rules and the farewell.
#include <string_view>

#include "steps.h"

namespace {

constexpr std::string_view menuszoveg =
    "Kérem válasszon:\nk: játék kezdése\ns: A játék szabályainak "
    "elolvasása\nn: kilépés\n";

// The rules, ending in the credit line; the invitation's \n closes it.
constexpr std::string_view szabalyok =
    "A bankár mindenkinek egy lapot ad, utoljára magának is. Ezután "
    "minden\njátékos tesz. Legalább két lapot kérni kell, és 15 pont alatt "
    "megállni nem\n szabad.\nHa a pontszám nagyobb 21-nél, a játékos "
    "befuccsol, vagyis veszít. Egyébként az\nnyer, akinek több pontja "
    "van.\nA lapok értékei: \nAlsó: 2\nFelső: 3\nKirály: 4\nÁsz: 11\nA "
    "hetes, nyolcas, kilences és tizes kártyák értékei "
    "egyértelmüek.:)\nKellemes szórakozást!\n"
    "Írták: a huszonegy fejlesztői";

constexpr std::string_view meghivas =
    "\nKedvet kapott a játékra? Ha igen, nyomja meg a k betüt! Ha meg "
    "megíjedt... Akkor ne kerüljön a szemem elé, és nyomja meg az n "
    "betüt!\n";

constexpr std::string_view bucsu =
    "Rendben, értettem... Viszlát! Az ablak bezárásához nyomjon meg egy "
    "billentyűt!";

}  // namespace

// An empty result lets futas go on to the first round; a status makes it skip its round loop. The
// loop is left only on k, n or a failed read: s and unknown keys bring the menu again, so the keys
// s, x, n show it three times and the rules once.
vege menu(jatek& j) {
  for (;;) {
    ir(j.kon, menuszoveg);
    // A failed read must leave here: with no key stored nothing below matches, and the loop would
    // print the menu without end.
    if (!olvas(j.kon)) return koraivege;
    if (egyezik(j.kon, 's')) {
      ir(j.kon, szabalyok);
      ir(j.kon, meghivas);
    } else if (egyezik(j.kon, 'n')) {
      ir(j.kon, bucsu);
      var(j.kon);
      return koraivege;
    } else if (egyezik(j.kon, 'k')) {
      return std::nullopt;
    }
  }
}

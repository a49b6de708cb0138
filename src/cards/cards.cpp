// The deck's refill and the draw, from a source that tests can fix.
#include "cards.h"

#include <string_view>

forras idoforras(std::time_t most) {
  forras f;
  f.gen.seed(static_cast<std::uint32_t>(most));
  return f;
}

namespace {

// The next number of the source: a chosen one while any is left.
std::uint32_t kovetkezo(forras& f) {
  if (f.hol < f.sor.size()) return f.sor[f.hol++];
  return static_cast<std::uint32_t>(f.gen());
}

}  // namespace

void feltolt(pakli& p) {
  constexpr std::array<std::string_view, 4> szinek = {"piros ", "zöld ",
                                                      "makk ", "tök "};
  constexpr std::array<std::string_view, 8> rangok = {
      "alsó", "felső", "király", "ász", "hét", "nyolc", "kilenc", "tíz"};
  constexpr std::array<std::int32_t, 8> ertekek = {2, 3, 4, 11, 7, 8, 9, 10};
  std::size_t n = 0;
  for (const std::string_view szin : szinek) {
    for (std::size_t r = 0; r < rangok.size(); ++r) {
      p[n].nev.assign(szin);
      p[n].nev.append(rangok[r]);
      p[n].ertek = ertekek[r];
      p[n].huzott = false;
      ++n;
    }
  }
}

int huz(pakli& p, forras& f) {
  for (;;) {
    const auto i = static_cast<std::size_t>(kovetkezo(f) % p.size());
    if (!p[i].huzott) {
      p[i].huzott = true;
      return static_cast<int>(i);
    }
  }
}

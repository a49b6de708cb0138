#include "dialogue.h"

lefutas lefuttat(std::string_view billentyuk,
                 const std::vector<std::uint32_t>& lapok, bool utf8) {
  const std::string be(billentyuk);
  std::string ki;
  jatek j;
  j.sors.gen.seed(1);
  j.sors.sor = lapok;
  j.kon.bemenet = &be;
  j.kon.kimenet = &ki;
  j.kon.utf8 = utf8;
  const int allapot = futas(j);
  j.kon.bemenet = nullptr;
  j.kon.kimenet = nullptr;
  return {ki, allapot, j};
}

std::string elso(std::string_view nev, int ertek) {
  return "Az első húzott kártyája a " + std::string(nev) +
         "\nmelynek értéke: " + std::to_string(ertek) + "\n";
}

std::string kapott(std::string_view nev, int ertek, int ossz) {
  return "A kapott kártya a " + std::string(nev) +
         "\nmelynek értéke: " + std::to_string(ertek) +
         "\nA kártyái összértéke:" + std::to_string(ossz) + "\n";
}

std::string bankare(std::string_view nev, int ertek, int ossz) {
  return "A kapott kártya a " + std::string(nev) +
         "\nmelynek értéke: " + std::to_string(ertek) +
         "\nA kártyáim értéke:" + std::to_string(ossz) + "\n";
}

std::string osszegek(int bankar, int jatekos) {
  return "az én kártyáim értéke: " + std::to_string(bankar) +
         ", az öné pedig " + std::to_string(jatekos) + "\n";
}

std::string tobbszor(std::string_view s, std::size_t n) {
  std::string ki;
  for (std::size_t i = 0; i < n; ++i) ki += s;
  return ki;
}

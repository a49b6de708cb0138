// Whole runs in-process through the product's own path: the keys from a
// temporary file, the text to another, the cards from a chosen deal; and the
// lines of the dialogue that the tests expect, built from their texts.
#include "dialogue.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "tempfile.h"

// The streams are owned here, while the konzol holds bare descriptor numbers that are dead after
// this. Either pointer is null if nyit never ran.
probakonzol::~probakonzol() {
  if (kulcsfajl != nullptr) std::fclose(kulcsfajl);
  if (szovegfajl != nullptr) std::fclose(szovegfajl);
}

// Call it once for each probakonzol: a second call would overwrite the open streams without
// closing them.
void nyit(probakonzol& p, std::string_view billentyuk, bool utf8) {
  p.kulcsfajl = ideiglenes();
  p.szovegfajl = ideiglenes();
  if (p.kulcsfajl == nullptr || p.szovegfajl == nullptr ||
      std::fwrite(billentyuk.data(), 1, billentyuk.size(), p.kulcsfajl) !=
          billentyuk.size() ||
      std::fflush(p.kulcsfajl) != 0) {
    std::abort();
  }
  // Writing left the offset at the end, where the game would find no keys. Starting from 0 also
  // makes the offset the count of keys read.
  std::rewind(p.kulcsfajl);
  p.k = konzol{};
  p.k.bemeneti = fileno(p.kulcsfajl);
  p.k.kimeneti = fileno(p.szovegfajl);
  p.k.utf8 = utf8;
}

// Reading to the end leaves the shared offset there, so the game's next write is appended and
// kiirt may be called again in the middle of a dialogue.
std::string kiirt(const probakonzol& p) {
  // The game writes to the descriptor; the stream has buffered nothing.
  std::rewind(p.szovegfajl);
  std::string szoveg;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.szovegfajl)) > 0;) {
    szoveg.append(buf, n);
  }
  return szoveg;
}

std::size_t hany_olvasott(const probakonzol& p) {
  // The descriptor's offset: the stream's own may be a cached one.
  return helyzete(p.k.bemeneti);
}

namespace {

lefutas lefut(std::string_view billentyuk, forras sors, bool utf8) {
  probakonzol p;
  nyit(p, billentyuk, utf8);
  jatek j;
  j.sors = std::move(sors);
  j.kon = p.k;
  const int allapot = futas(j);
  // The result is built while p still has its files open; the descriptors in j.kon are closed on
  // return.
  return {kiirt(p), allapot, j, hany_olvasott(p)};
}

}  // namespace

lefutas lefuttat(std::string_view billentyuk,
                 const std::vector<std::uint32_t>& kiosztas, bool utf8) {
  forras sors;
  // A fixed seed makes a deal that kiosztas does not dictate repeat from run to run.
  sors.gen.seed(1);
  sors.sor = kiosztas;
  return lefut(billentyuk, std::move(sors), utf8);
}

lefutas lefuttat_oraval(std::string_view billentyuk, std::time_t mp,
                        bool utf8) {
  return lefut(billentyuk, idoforras(mp), utf8);
}

// Plays a whole dialogue for each second from orak.ujev on and returns the first that jo accepts.
// 0 means none did, so callers check for it before using the result.
std::time_t orat_keres(std::string_view billentyuk,
                       const std::function<bool(const lefutas&)>& jo) {
  for (std::time_t mp = orak.ujev; mp < orak.ujev + orak.oraval_keres; ++mp) {
    if (jo(lefuttat_oraval(billentyuk, mp))) return mp;
  }
  return 0;
}
namespace {

std::string s(std::string_view v) { return std::string(v); }

// A card's name and value, as both the player's and the banker's lines
// give them after their first words.
std::string lapja(std::string_view eleje, std::string_view nev, int ertek) {
  return s(eleje) + s(nev) + "\n" + s(lap_erteke) + std::to_string(ertek) +
         "\n";
}

}  // namespace

std::string elso(std::string_view nev, int ertek) {
  return lapja(elso_lap, nev, ertek);
}

// ossz already includes this card: a 10 drawn on 7 is passed with 17.
std::string kapott(std::string_view nev, int ertek, int ossz) {
  return lapja(kapott_lap, nev, ertek) + s(jatekos_ossz) +
         std::to_string(ossz) + "\n";
}

std::string bankare(std::string_view nev, int ertek, int ossz) {
  return lapja(kapott_lap, nev, ertek) + s(bankar_ossz) + std::to_string(ossz) +
         "\n";
}

// The banker's total comes first, as in eredmeny; swapped arguments would still compile.
std::string osszegek(int bankarossz, int jatekosossz) {
  return s(osszegek_eleje) + std::to_string(bankarossz) + s(osszegek_kozepe) +
         std::to_string(jatekosossz) + "\n";
}

// The parameter s hides the helper of that name here. With n = 0 the result is empty.
std::string tobbszor(std::string_view s, std::size_t n) {
  std::string ki;
  for (std::size_t i = 0; i < n; ++i) ki += s;
  return ki;
}

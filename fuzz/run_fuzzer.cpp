// A whole run of the game from one input: the first byte says how many of
// the following bytes are the numbers that deal the cards; the rest are the
// key presses. The run goes to its end in-process, on descriptors as the
// game's own (the end of input ends it), and its transcript is read back to
// check what must always hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "harness/dialogue.h"

namespace {

void baj(const char* mi, const std::string& sor) {
  std::fprintf(stderr, "invariant broken: %s: [%s]\n", mi, sor.c_str());
  std::abort();
}

bool kezdodik(std::string_view s, std::string_view eleje) {
  return s.substr(0, eleje.size()) == eleje;
}

// The card values by name, from a deck filled once.
std::map<std::string, int> ertekek() {
  pakli p;
  feltolt(p);
  std::map<std::string, int> m;
  for (const kartyak& k : p) m[k.nev] = k.ertek;
  return m;
}

// What one round's transcript has shown so far.
struct kor_kovetes {
  std::set<std::string> huzott_nevek;   // every card dealt in the round
  int jatekosossz = 0, bankarossz = 0;  // the sums of the values shown
  int jatekoslap = 0, bankarlap = 0;
  bool bankarjon = false;  // the banker's cards have begun
};

struct ellenor {
  std::map<std::string, int> ertek = ertekek();
  kor_kovetes k;
  std::string nev;    // the card named on the line before
  int pontozott = 0;  // rounds scored (totals lines)
  int nyertek = 0, vesztettek = 0, dontetlenek = 0, kettosfuccsok = 0;
  bool kimenetre_var = false;  // a totals line wants its outcome next
  int jatekosvege = 0, bankarvege = 0;

  void kartya_sor(const std::string& sor, std::string_view eleje) {
    nev = sor.substr(eleje.size());
    if (ertek.count(nev) == 0) baj("no such card", sor);
    if (!k.huzott_nevek.insert(nev).second)
      baj("a card dealt twice in a round", sor);
  }

  // The outcome line, which must be the one that the totals give.
  void kimenetet_ellenoriz(const std::string& sor) {
    const bool jb = jatekosvege <= szabaly.pont_hatar,
               bb = bankarvege <= szabaly.pont_hatar;
    std::string_view vart;
    int* no = nullptr;
    if (jb && bb && jatekosvege > bankarvege) {
      vart = nyert_szoveg, no = &nyertek;
    } else if (jb && bb && jatekosvege == bankarvege) {
      vart = dontetlen_szoveg, no = &dontetlenek;
    } else if (jb && bb) {
      vart = kikapott, no = &vesztettek;
    } else if (!jb && !bb) {
      vart = mindketten, no = &kettosfuccsok;
    } else if (jb) {
      vart = nyert_szoveg, no = &nyertek;
    } else {
      vart = befuccsolt, no = &vesztettek;
    }
    if (sor + "\n" != vart) baj("wrong outcome", sor);
    ++*no;
    kimenetre_var = false;
  }

  void sort_olvas(const std::string& s) {
    if (kimenetre_var) return kimenetet_ellenoriz(s);
    if (kezdodik(s, elso_lap)) {
      k = kor_kovetes{};
      kartya_sor(s, elso_lap);
      k.jatekosossz = ertek[nev];
      k.jatekoslap = 1;
    } else if (kezdodik(s, kapott_lap)) {
      kartya_sor(s, kapott_lap);
    } else if (kezdodik(s, lap_erteke)) {
      if (std::stoi(s.substr(lap_erteke.size())) != ertek[nev]) {
        baj("value not the card's", s);
      }
    } else if (kezdodik(s, jatekos_ossz)) {
      if (k.bankarjon) baj("the player draws after the banker", s);
      k.jatekosossz += ertek[nev];
      if (++k.jatekoslap > szabaly.lap_hatar) baj("more than five cards", s);
      if (std::stoi(s.substr(jatekos_ossz.size())) != k.jatekosossz) {
        baj("player total not the sum", s);
      }
    } else if (kezdodik(s, bankar_ossz)) {
      if (k.bankarossz >= szabaly.bankar_megall) {
        baj("the banker draws on 19 or more", s);
      }
      k.bankarjon = true;
      k.bankarossz += ertek[nev];
      ++k.bankarlap;
      if (std::stoi(s.substr(bankar_ossz.size())) != k.bankarossz) {
        baj("banker total not the sum", s);
      }
    } else if (kezdodik(s, osszegek_eleje)) {
      const std::size_t vesszo = s.find(osszegek_kozepe);
      if (vesszo == std::string::npos) baj("totals line", s);
      bankarvege = std::stoi(s.substr(osszegek_eleje.size()));
      jatekosvege = std::stoi(s.substr(vesszo + osszegek_kozepe.size()));
      if (bankarvege != k.bankarossz || jatekosvege != k.jatekosossz) {
        baj("totals not the sums shown", s);
      }
      if (k.bankarossz < szabaly.bankar_megall || k.bankarlap == 0)
        baj("the banker stood below 19", s);
      if (k.jatekoslap < szabaly.legalabb_lap ||
          k.jatekosossz < szabaly.legalabb_pont)
        baj("an invalid stop scored", s);
      ++pontozott;
      kimenetre_var = true;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::size_t n =
      size == 0 ? 0 : std::min<std::size_t>(data[0], size - 1);
  std::vector<std::uint32_t> kiosztas(data + 1, data + 1 + n);
  const std::size_t billentyuk = size == 0 ? 0 : 1 + n;
  const lefutas l = lefuttat(
      std::string_view(reinterpret_cast<const char*>(data) + billentyuk,
                       size - billentyuk),
      kiosztas);
  const int allapot = l.allapot;
  const std::string& ki = l.szoveg;
  const jatek& j = l.j;

  if (allapot != 0 && allapot != 1) baj("exit status", std::to_string(allapot));
  ellenor e;
  std::istringstream sorok(ki);
  for (std::string egy; std::getline(sorok, egy);) e.sort_olvas(egy);
  if (e.kimenetre_var) baj("a totals line without an outcome", "");
  if (e.nyertek != j.nyert || e.vesztettek != j.vesztett ||
      e.dontetlenek != j.dontetlen || e.kettosfuccsok != j.kettosfuccs) {
    baj("the counters differ from the outcomes shown", "");
  }
  if (j.nyert + j.vesztett + j.dontetlen + j.kettosfuccs != e.pontozott) {
    baj("not one counter a scored round", "");
  }
  if (allapot == 0 && !ki.ends_with("\nGratulálok, " + std::string(bucsuzo))) {
    baj("status 0 without the tally", "");
  }
  return 0;
}

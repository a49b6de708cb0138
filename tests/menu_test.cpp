// The menu: quit, the rules as often as asked, other keys, the start of a
// round; the end of input at a question and at a wait; a failed write.
#include <gtest/gtest.h>

#include "harness/dialogue.h"

namespace {

const std::string kezdet = std::string(udvozlet) + std::string(menuszoveg);

// The rules, then one credit line with no line break of its own.
std::string szabalyok_es_meghivas(const std::string& szoveg, std::size_t hol) {
  EXPECT_EQ(szoveg.compare(hol, szabalyok.size(), szabalyok), 0);
  const std::size_t sorvege = szoveg.find('\n', hol + szabalyok.size());
  EXPECT_NE(sorvege, std::string::npos);
  const std::string kredit =
      szoveg.substr(hol + szabalyok.size(), sorvege - hol - szabalyok.size());
  EXPECT_FALSE(kredit.empty());
  return std::string(szabalyok) + kredit + std::string(meghivas);
}

TEST(Menu, QuitWaitsForAKeyAndEndsWithStatusOne) {
  for (const char* billentyuk : {"nx", "Nx", "n"}) {
    SCOPED_TRACE(billentyuk);
    const lefutas l = lefuttat(billentyuk);
    EXPECT_EQ(l.szoveg, kezdet + std::string(bucsu));
    EXPECT_EQ(l.allapot, 1);
    EXPECT_EQ(l.j.jatszott, 0);
  }
}

TEST(Menu, RulesAsOftenAsAskedThenTheMenuAgain) {
  const lefutas l = lefuttat("sSnx");
  const std::string resz = szabalyok_es_meghivas(l.szoveg, kezdet.size());
  EXPECT_EQ(l.szoveg, kezdet + resz + std::string(menuszoveg) + resz +
                          std::string(menuszoveg) + std::string(bucsu));
  EXPECT_EQ(l.allapot, 1);
}

TEST(Menu, OtherKeysShowTheMenuAgainAndNothingElse) {
  // Digits, Space, Enter, an arrow key's bytes, a UTF-8 letter's bytes.
  const lefutas l = lefuttat("x1 \n\r\x1b[Ai\xC3\xADxn ");
  std::string elvart(udvozlet);
  for (int n = 0; n < 13; ++n) elvart += menuszoveg;  // first, then one a key
  EXPECT_EQ(l.szoveg, elvart + std::string(bucsu));
}

TEST(Menu, StartLeadsStraightIntoTheFirstRound) {
  for (const char* billentyuk : {"kn", "Kn"}) {
    const lefutas l = lefuttat(billentyuk, {lap_indexe(makk, nyolc)});
    EXPECT_EQ(l.szoveg.substr(0, kezdet.size()), kezdet);
    const std::string lap1 = elso("makk nyolc", 8);
    EXPECT_EQ(l.szoveg.compare(kezdet.size(), lap1.size(), lap1), 0);
    EXPECT_EQ(l.j.jatszott, 1);
  }
}

// The end of input at a question ends the run with status 1 and nothing
// more; at a wait for any key it stands for the key.
TEST(EndOfInput, AtAQuestionFailsTheRunAtAWaitCountsAsTheKey) {
  const std::vector<std::uint32_t> nyero = {
      lap_indexe(piros, tiz), lap_indexe(zold, tiz), lap_indexe(makk, tiz),
      lap_indexe(tok, kilenc)};
  struct eset {
    const char* billentyuk;
    int allapot;
    std::string_view utolso;  // how the text ends
  };
  for (const eset& e : {
           eset{"", 1, menuszoveg},
           eset{"s", 1, menuszoveg},
           eset{"k", 1, kerdes},
           eset{"ki", 1, kerdes},
           eset{"kin", 1, ujrakerdes},
           eset{"n", 1, bucsu},
           eset{"kn", 1, kiesett},
           eset{"kinn", 0, bucsuzo},
       }) {
    SCOPED_TRACE(e.billentyuk);
    const lefutas l = lefuttat(e.billentyuk, nyero);
    EXPECT_EQ(l.allapot, e.allapot);
    ASSERT_GE(l.szoveg.size(), e.utolso.size());
    EXPECT_EQ(l.szoveg.substr(l.szoveg.size() - e.utolso.size()), e.utolso);
  }
}

// A run whose texts could not be written has not succeeded.
TEST(OutputFault, AFailedWriteEndsTheRunWithStatusOne) {
  probakonzol p;
  nyit(p, "kinnx");
  jatek j;
  j.sors.sor = {lap_indexe(piros, tiz), lap_indexe(zold, tiz),
                lap_indexe(makk, tiz), lap_indexe(tok, kilenc)};
  j.kon = p.k;
  j.kon.kimeneti = -1;  // every write fails, as on a closed descriptor
  EXPECT_EQ(futas(j), 1);
  EXPECT_EQ(j.jatszott, 0);  // not played blind
  EXPECT_EQ(hany_olvasott(p), 0u);
}

}  // namespace

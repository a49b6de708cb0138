// Keys that send several codes: every code is one key press, but only the
// first can answer; at a final wait the whole key is taken.
#include "harness/keys.h"

#include <gtest/gtest.h>

#include "harness/dialogue.h"

namespace {

class MultiCodeKeys : public testing::TestWithParam<tobbkodos> {};

// In the menu: the menu once more for every code, and then "n" still quits.
TEST_P(MultiCodeKeys, AnswerNothingInTheMenu) {
  const std::string& k = GetParam().kodok;
  const lefutas l = lefuttat(k + "nx");
  EXPECT_EQ(l.szoveg, std::string(udvozlet) +
                          tobbszor(menuszoveg, 1 + k.size()) +
                          std::string(bucsu));
  EXPECT_EQ(l.allapot, 1);
}

// In a round: the question once more for every code, no card drawn and no
// stop; then "n" after one card disqualifies, as it would have at once.
TEST_P(MultiCodeKeys, AnswerNothingInARound) {
  const std::string& k = GetParam().kodok;
  const lefutas l = lefuttat("k" + k + "nx", {lap_indexe(piros, asz)});
  EXPECT_EQ(l.szoveg, std::string(udvozlet) + std::string(menuszoveg) +
                          elso("piros ász", 11) +
                          tobbszor(kerdes, 1 + k.size()) +
                          std::string(kiesett));
  EXPECT_EQ(l.j.lapszam, 1);
  EXPECT_EQ(l.allapot, 1);
}

// At a final wait the whole key is taken, and nothing after it.
TEST_P(MultiCodeKeys, AreTakenWholeAtAFinalWait) {
  const std::string& k = GetParam().kodok;
  const lefutas l = lefuttat("n" + k + "z");
  EXPECT_EQ(l.olvasott, 1 + k.size());
}

INSTANTIATE_TEST_SUITE_P(Keys, MultiCodeKeys, testing::ValuesIn(tobbkodosak),
                         [](const auto& info) {
                           return std::string(info.param.nev);
                         });

// A code that cannot continue the key before it begins a key of its own.
TEST(MultiCodeKeys, ACodeThatCannotContinueIsAKeyOfItsOwn) {
  struct eset {
    const char* nev;
    std::string billentyuk;  // then "k", which must start a game
  };
  for (const eset& e : {
           eset{"after a UTF-8 lead byte", "\xC3"},
           eset{"after a CSI's parameters", "\x1b[1\x01"},
           eset{"after a whole CSI", "\x1b[A"},
           eset{"after a whole SS3", "\x1bOS"},
           eset{"a stray continuation byte", "\xA9"},
       }) {
    SCOPED_TRACE(e.nev);
    const lefutas l = lefuttat(e.billentyuk + "knx", {lap_indexe(piros, asz)});
    EXPECT_EQ(l.j.jatszott, 1);
  }
}

}  // namespace

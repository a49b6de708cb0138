// Rounds with chosen cards and keys: each row's transcript, the game's
// counters and the exit status.
#include <gtest/gtest.h>

#include "harness/dialogue.h"

namespace {

// Plays one round for each row of a table, with the deal and the keys fixed, and compares the
// whole transcript, the counters and the exit status with what the row expects. A row names the
// one result counter that should grow, or none when the player is disqualified. The test puts the
// menu's text and the "k" that starts the game before the row's own text and keys. Rows marked -1
// let the input run out at the play-again question, so their keys must end with the round. The
// rows share no state: every one is a run of its own.
enum melyik_nott {
  semmi,
  nyer,
  veszit,
  dont,
  ket_fuccs
};  // the counter that grew

// The rows are initialised by position, so a field added or moved here must be added or moved in
// every row too.
struct kor_eset {
  const char* nev;
  const char* billentyuk;  // after "k" in the menu
  // Cards in the order they are drawn: the player's first, then the banker's. In
  // BankerDrawsOnEighteen the player takes 10 and 9, and the banker 10, 8 and 2.
  std::vector<std::uint32_t> kiosztas;
  // Leaves out the play-again question, which the test appends itself for scored rounds.
  std::string szoveg;  // from the first card on
  melyik_nott nott;
  int allapot;  // -1: the round is scored and the play-again question follows
};

// A string_view cannot be joined to a std::string with + before C++26, so the fixed texts are
// converted first.
std::string s(std::string_view v) { return std::string(v); }

// The rows sit on the edges of the rules. A stop at 14 disqualifies while 15 is scored, a fifth
// card ends the drawing at 11 as at 16, and the banker draws on 18 but stands on 19. Two aces make
// 22, and the banker still plays: with 19 the player loses, with 22 it is a double bust.
// Disqualified rows end in "x", the key for the final wait. The totals are written out by hand, so
// an error in the game's adding shows up as a difference in the text.
const std::vector<kor_eset> korok = {
    {"StopAfterTheFirstCard",
     "nx",
     {lap_indexe(piros, asz)},
     elso("piros ász", 11) + s(kerdes) + s(kiesett),
     semmi,
     1},
    {"FourteenWithTwoCards",
     "inx",
     {lap_indexe(piros, het), lap_indexe(zold, het)},
     elso("piros hét", 7) + s(kerdes) + kapott("zöld hét", 7, 14) + s(kerdes) +
         s(kiesett),
     semmi,
     1},
    {"FifteenWithTwoCardsIsValid",
     "in",
     {lap_indexe(piros, kiraly), lap_indexe(piros, asz), lap_indexe(piros, tiz),
      lap_indexe(zold, tiz)},
     elso("piros király", 4) + s(kerdes) + kapott("piros ász", 11, 15) +
         s(kerdes) + bankare("piros tíz", 10, 10) +
         bankare("zöld tíz", 10, 20) + osszegek(20, 15) + s(kikapott),
     veszit,
     -1},
    {"FiveLowCardsThenDisqualified",
     "iiiix",
     {lap_indexe(piros, also), lap_indexe(zold, also), lap_indexe(makk, also),
      lap_indexe(tok, also), lap_indexe(piros, felso)},
     elso("piros alsó", 2) + s(kerdes) + kapott("zöld alsó", 2, 4) + s(kerdes) +
         kapott("makk alsó", 2, 6) + s(kerdes) + kapott("tök alsó", 2, 8) +
         s(kerdes) + kapott("piros felső", 3, 11) + s(nem_huzhat) + s(kiesett),
     semmi,
     1},
    {"FiveCardsReachingFifteenStop",
     "iiii",
     {lap_indexe(piros, also), lap_indexe(zold, also), lap_indexe(makk, also),
      lap_indexe(tok, felso), lap_indexe(piros, het), lap_indexe(piros, tiz),
      lap_indexe(zold, tiz)},
     elso("piros alsó", 2) + s(kerdes) + kapott("zöld alsó", 2, 4) + s(kerdes) +
         kapott("makk alsó", 2, 6) + s(kerdes) + kapott("tök felső", 3, 9) +
         s(kerdes) + kapott("piros hét", 7, 16) + s(nem_huzhat) +
         bankare("piros tíz", 10, 10) + bankare("zöld tíz", 10, 20) +
         osszegek(20, 16) + s(kikapott),
     veszit,
     -1},
    {"ExactlyTwentyOneBankerStandsOnNineteen",
     "i",
     {lap_indexe(piros, asz), lap_indexe(piros, tiz), lap_indexe(zold, tiz),
      lap_indexe(zold, kilenc)},
     elso("piros ász", 11) + s(kerdes) + kapott("piros tíz", 10, 21) +
         s(huszonegy) + bankare("zöld tíz", 10, 10) +
         bankare("zöld kilenc", 9, 19) + osszegek(19, 21) + s(nyert_szoveg),
     nyer,
     -1},
    {"TwoAcesBankerStillPlays",
     "i",
     {lap_indexe(piros, asz), lap_indexe(zold, asz), lap_indexe(piros, tiz),
      lap_indexe(zold, kilenc)},
     elso("piros ász", 11) + s(kerdes) + kapott("zöld ász", 11, 22) +
         s(nem_huzhat) + bankare("piros tíz", 10, 10) +
         bankare("zöld kilenc", 9, 19) + osszegek(19, 22) + s(befuccsolt),
     veszit,
     -1},
    {"BankerDrawsOnEighteen",
     "in",
     {lap_indexe(piros, tiz), lap_indexe(piros, kilenc), lap_indexe(zold, tiz),
      lap_indexe(zold, nyolc), lap_indexe(makk, also)},
     elso("piros tíz", 10) + s(kerdes) + kapott("piros kilenc", 9, 19) +
         s(kerdes) + bankare("zöld tíz", 10, 10) +
         bankare("zöld nyolc", 8, 18) + bankare("makk alsó", 2, 20) +
         osszegek(20, 19) + s(kikapott),
     veszit,
     -1},
    {"PlayerHigher",
     "in",
     {lap_indexe(piros, tiz), lap_indexe(zold, tiz), lap_indexe(makk, tiz),
      lap_indexe(piros, kilenc)},
     elso("piros tíz", 10) + s(kerdes) + kapott("zöld tíz", 10, 20) +
         s(kerdes) + bankare("makk tíz", 10, 10) +
         bankare("piros kilenc", 9, 19) + osszegek(19, 20) + s(nyert_szoveg),
     nyer,
     -1},
    {"DrawAtTwenty",
     "in",
     {lap_indexe(piros, tiz), lap_indexe(zold, tiz), lap_indexe(makk, tiz),
      lap_indexe(tok, tiz)},
     elso("piros tíz", 10) + s(kerdes) + kapott("zöld tíz", 10, 20) +
         s(kerdes) + bankare("makk tíz", 10, 10) + bankare("tök tíz", 10, 20) +
         osszegek(20, 20) + s(dontetlen_szoveg),
     dont,
     -1},
    {"DrawAtTwentyOne",
     "i",
     {lap_indexe(piros, asz), lap_indexe(piros, tiz), lap_indexe(zold, asz),
      lap_indexe(zold, tiz)},
     elso("piros ász", 11) + s(kerdes) + kapott("piros tíz", 10, 21) +
         s(huszonegy) + bankare("zöld ász", 11, 11) +
         bankare("zöld tíz", 10, 21) + osszegek(21, 21) + s(dontetlen_szoveg),
     dont,
     -1},
    {"BankerBustPlayerWins",
     "in",
     {lap_indexe(piros, tiz), lap_indexe(piros, het), lap_indexe(zold, tiz),
      lap_indexe(zold, nyolc), lap_indexe(makk, tiz)},
     elso("piros tíz", 10) + s(kerdes) + kapott("piros hét", 7, 17) +
         s(kerdes) + bankare("zöld tíz", 10, 10) +
         bankare("zöld nyolc", 8, 18) + bankare("makk tíz", 10, 28) +
         osszegek(28, 17) + s(nyert_szoveg),
     nyer,
     -1},
    {"EqualTotalsOverTwentyOneAreADoubleBust",
     "i",
     {lap_indexe(piros, asz), lap_indexe(zold, asz), lap_indexe(makk, asz),
      lap_indexe(tok, asz)},
     elso("piros ász", 11) + s(kerdes) + kapott("zöld ász", 11, 22) +
         s(nem_huzhat) + bankare("makk ász", 11, 11) +
         bankare("tök ász", 11, 22) + osszegek(22, 22) + s(mindketten),
     ket_fuccs,
     -1},
    {"OtherKeysAskAgainUpperCaseCounts",
     "x IN",
     {lap_indexe(piros, tiz), lap_indexe(zold, nyolc), lap_indexe(makk, tiz),
      lap_indexe(makk, kilenc)},
     elso("piros tíz", 10) + s(kerdes) + s(kerdes) + s(kerdes) +
         kapott("zöld nyolc", 8, 18) + s(kerdes) + bankare("makk tíz", 10, 10) +
         bankare("makk kilenc", 9, 19) + osszegek(19, 18) + s(kikapott),
     veszit,
     -1},
};

// GoogleTest finds this by the argument's type and shows the row's name in failures; without it,
// it would dump the struct's bytes.
void PrintTo(const kor_eset& k, std::ostream* os) { *os << k.nev; }

class Round : public testing::TestWithParam<kor_eset> {};

TEST_P(Round, TranscriptCounterAndStatus) {
  const kor_eset& k = GetParam();
  const lefutas l = lefuttat(std::string("k") + k.billentyuk, k.kiosztas);
  const std::string kezdet = s(udvozlet) + s(menuszoveg);
  std::string elvart = kezdet + k.szoveg;
  // No key is left here, so the question is the last thing written.
  if (k.allapot < 0) elvart += ujrakerdes;  // then the end of input
  EXPECT_EQ(l.szoveg, elvart);
  // Both kinds of row end with status 1 here, a scored one because the input ended at a question.
  // The transcript is what tells them apart.
  EXPECT_EQ(l.allapot, k.allapot < 0 ? 1 : k.allapot);
  EXPECT_EQ(l.j.jatszott, 1);
  // All four counters are checked against 0 or 1, so a round that also counts under a wrong result
  // fails. For a disqualified row all four stay 0, though the round still counts as played.
  EXPECT_EQ(l.j.nyert, k.nott == nyer ? 1 : 0);
  EXPECT_EQ(l.j.vesztett, k.nott == veszit ? 1 : 0);
  EXPECT_EQ(l.j.dontetlen, k.nott == dont ? 1 : 0);
  EXPECT_EQ(l.j.kettosfuccs, k.nott == ket_fuccs ? 1 : 0);
  EXPECT_LE(l.j.lapszam, szabaly.lap_hatar);
  // Only in a scored round has the banker played, so only there must his total have reached the
  // limit where he stops.
  if (k.allapot < 0) {
    EXPECT_GE(l.j.bankarossz, szabaly.bankar_megall);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rounds, Round, testing::ValuesIn(korok),
                         [](const auto& info) { return info.param.nev; });

}  // namespace

// The tally after rounds of known outcome, written out whole with its
// status, and the question whether to play again.
#include <gtest/gtest.h>

#include "harness/dialogue.h"

namespace {

// Rounds with a known outcome: the keys after the first card, and the cards.
struct menet {
  const char* billentyuk;
  // Card indexes in the order they are dealt: the player's two first, then the two of the game's
  // own hand.
  std::vector<std::uint32_t> kiosztas;
};
// The "i" draws the player's second card and the "n" stops, so 20 stands against 19. These rounds
// are copied into esetek below, so they must stay defined above it.
const menet gyozelem = {
    "in",
    {lap_indexe(piros, tiz), lap_indexe(zold, tiz),     // 20
     lap_indexe(makk, tiz), lap_indexe(tok, kilenc)}};  // 19
const menet vereseg = {"in",
                       {lap_indexe(piros, tiz), lap_indexe(zold, kilenc),  // 19
                        lap_indexe(makk, tiz), lap_indexe(tok, tiz)}};     // 20
const menet egyenlo = {"in",
                       {lap_indexe(piros, tiz), lap_indexe(zold, tiz),  // 20
                        lap_indexe(makk, tiz), lap_indexe(tok, tiz)}};  // 20
// No "n" here: two aces make 22, and the round is over without asking for another card. The tally
// counts this apart from a draw.
const menet bukas = {"i",
                     {lap_indexe(piros, asz), lap_indexe(zold, asz),  // 22
                      lap_indexe(makk, asz), lap_indexe(tok, asz)}};  // 22

struct eset {
  // Also the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char* nev;
  std::vector<menet> menetek;
  const char* valasz;  // the answer to the last play-again question
  const char* vart;    // the tally, as written
  // 1 where a single round had no winner, 0 otherwise; two draws already give 0.
  int allapot;
};

// Each row's tally as the game must write it, whole.
const std::vector<eset> esetek = {
    {"TwoWinsOneLoss",
     {gyozelem, vereseg, gyozelem},
     "n",
     "Nos akkor az eredmények...\nA lejátszott 3 játékból ön 2 menetet nyert "
     "meg,\nén 1 menetet,\nés egy sem lett döntetlen.\n\nGratulálok, remélem "
     "máskor is találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     0},
    {"OneDrawAlone",
     {egyenlo},
     "n",
     "Nos akkor az eredmények...\nA lejátszott 1 játékból ön egy menetet sem "
     "nyert meg, de mivel én sem, ezért mind a ketten elbuktuk! Máskor talán "
     "több szerencsénk lesz...\nAzért gratulálok, remélem máskor is "
     "találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     1},
    {"OneDoubleBustAlone",
     {bukas},
     "N",
     "Nos akkor az eredmények...\nA lejátszott 1 játékból ön egy menetet sem "
     "nyert meg, de mivel én sem, ezért mind a ketten elbuktuk! Máskor talán "
     "több szerencsénk lesz...\nAzért gratulálok, remélem máskor is "
     "találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     1},
    {"OneWin",
     {gyozelem},
     "n",
     "Nos akkor az eredmények...\nA lejátszott 1 játékból ön 1 menetet nyert "
     "meg,\nén egy menetet sem,\nés egy sem lett döntetlen.\n\nGratulálok, "
     "remélem máskor is találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     0},
    {"OneLoss",
     {vereseg},
     "xn",
     "Nos akkor az eredmények...\nA lejátszott 1 játékból ön egy menetet sem "
     "nyert meg,\nén 1 menetet,\nés egy sem lett döntetlen.\n\nGratulálok, "
     "remélem máskor is találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     0},
    {"TwoDraws",
     {egyenlo, egyenlo},
     "n",
     "Nos akkor az eredmények...\nA lejátszott 2 játékból ön egy menetet sem "
     "nyert meg,\nén egy menetet sem,\nés 2 lett döntetlen.\n\nGratulálok, "
     "remélem máskor is találkozunk!\nNyomjon meg egy gombot a kilépéshez!",
     0},
    {"DoubleBustInALongerRun",
     {gyozelem, bukas, vereseg, egyenlo, bukas},
     "n",
     "Nos akkor az eredmények...\nA lejátszott 5 játékból ön 1 menetet nyert "
     "meg,\nén 1 menetet,\nés 1 lett döntetlen.\nSzégyen, de 2 menetet mind "
     "a ketten elbuktunk!\nGratulálok, remélem máskor is találkozunk!\n"
     "Nyomjon meg egy gombot a kilépéshez!",
     0},
};

// Found by GoogleTest through the argument's type, so a failure shows the row's name instead of
// the struct's raw bytes.
void PrintTo(const eset& e, std::ostream* os) { *os << e.nev; }

class Tally : public testing::TestWithParam<eset> {};

// Joins the row's rounds into one run's keys and cards. TwoWinsOneLoss, for example, types
// "kinIinIinnx" and deals twelve cards.
TEST_P(Tally, TextAndStatus) {
  const eset& e = GetParam();
  std::string billentyuk = "k";
  std::vector<std::uint32_t> kiosztas;
  for (std::size_t n = 0; n < e.menetek.size(); ++n) {
    // A yes to the play-again question, in upper case here. The first round needs none, since "k"
    // at the menu starts it.
    if (n > 0) billentyuk += "I";
    billentyuk += e.menetek[n].billentyuk;
    // One list serves the whole run, so each round must use up exactly its own cards, or the later
    // rounds get the wrong ones.
    kiosztas.insert(kiosztas.end(), e.menetek[n].kiosztas.begin(),
                    e.menetek[n].kiosztas.end());
  }
  billentyuk += e.valasz;
  billentyuk += "x";  // the last key press
  const lefutas l = lefuttat(billentyuk, kiosztas);
  // The last question, since each round writes one and a key that is no answer, like the "x" of
  // "xn", writes one more.
  const std::size_t hol = l.szoveg.rfind(ujrakerdes);
  ASSERT_NE(hol, std::string::npos);
  // Compared up to the end of the output, so text after the closing prompt would fail too.
  EXPECT_EQ(l.szoveg.substr(hol + ujrakerdes.size()), e.vart);
  EXPECT_EQ(l.allapot, e.allapot);
  EXPECT_EQ(l.j.jatszott, static_cast<int>(e.menetek.size()));
}

INSTANTIATE_TEST_SUITE_P(Tallies, Tally, testing::ValuesIn(esetek),
                         [](const auto& info) { return info.param.nev; });

TEST(PlayAgain, OtherKeysAskAgainThenANewRoundWithoutTheMenu) {
  std::vector<std::uint32_t> kiosztas = gyozelem.kiosztas;
  kiosztas.insert(kiosztas.end(), vereseg.kiosztas.begin(),
                  vereseg.kiosztas.end());
  // "kin" wins the first round, "x5" answers nothing, "i" starts the second, "in" loses it, "n"
  // declines a third, and the space is the last key.
  const lefutas l = lefuttat(
      "kin"
      "x5i"
      "inn ",
      kiosztas);
  // Three questions in a row: the first, then one each for "x" and "5". The new round's first card
  // is the fifth of the list, the red ten that opens vereseg.
  const std::string elvart = std::string(ujrakerdes) + std::string(ujrakerdes) +
                             std::string(ujrakerdes) + std::string(hajra) +
                             elso("piros tíz", 10);
  EXPECT_NE(l.szoveg.find(std::string(nyert_szoveg) + elvart),
            std::string::npos);
  EXPECT_EQ(l.szoveg.find(udvozlet), 0u);
  EXPECT_EQ(l.szoveg.find(udvozlet, 1), std::string::npos);
  // The one menu expected starts right after the greeting; searching from a byte later finds only
  // a second one.
  EXPECT_EQ(l.szoveg.find(menuszoveg, udvozlet.size() + 1), std::string::npos);
  EXPECT_EQ(l.allapot, 0);
  EXPECT_TRUE(l.szoveg.ends_with(bucsuzo));
}

}  // namespace

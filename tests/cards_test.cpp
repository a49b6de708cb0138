// The cards: the deck's refill, the draw from the random source, and the
// same deal from the same seed.
#include "cards.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <numeric>
#include <set>

namespace {

TEST(Feltolt, WritesEveryCardByItsIndex) {
  pakli p;
  feltolt(p);
  struct eset {
    std::size_t i;
    const char* nev;
    int ertek;
  };
  // The index is suit times 8 plus rank: 22 is 2 * 8 + 6, makk kilenc. The rows take in the first
  // and last card of the deck and both sides of a change of suit.
  for (const eset& e : {eset{0, "piros alsó", 2}, eset{1, "piros felső", 3},
                        eset{2, "piros király", 4}, eset{3, "piros ász", 11},
                        eset{4, "piros hét", 7}, eset{7, "piros tíz", 10},
                        eset{8, "zöld alsó", 2}, eset{15, "zöld tíz", 10},
                        eset{16, "makk alsó", 2}, eset{22, "makk kilenc", 9},
                        eset{29, "tök nyolc", 8}, eset{31, "tök tíz", 10}}) {
    SCOPED_TRACE(e.i);
    EXPECT_EQ(p[e.i].nev, e.nev);
    EXPECT_EQ(p[e.i].ertek, e.ertek);
    EXPECT_FALSE(p[e.i].huzott);
  }
  std::set<std::string> nevek;
  std::map<int, int> hanyszor;
  for (const kartyak& k : p) {
    nevek.insert(k.nev);
    ++hanyszor[k.ertek];
  }
  EXPECT_EQ(nevek.size(), 32u);
  EXPECT_EQ(
      hanyszor,
      (std::map<int, int>{
          {2, 4}, {3, 4}, {4, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}}));
  // Each suit adds 2 + 3 + 4 + 7 + 8 + 9 + 10 + 11 = 54, and four suits make 216.
  EXPECT_EQ(
      std::accumulate(p.begin(), p.end(), 0,
                      [](int s, const kartyak& k) { return s + k.ertek; }),
      216);
}

TEST(Feltolt, RestoresADealtDeck) {
  pakli friss;
  feltolt(friss);
  pakli p = friss;
  forras f;
  for (int n = 0; n < 13; ++n) huz(p, f);
  // A changed name and value, besides the dealt marks, show that the refill rewrites the whole
  // card and does not just clear the marks.
  p[5].nev = "x";
  p[5].ertek = 99;
  feltolt(p);
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].nev, friss[i].nev);
    EXPECT_EQ(p[i].ertek, friss[i].ertek);
    EXPECT_FALSE(p[i].huzott) << i;
  }
}

TEST(Huz, DealsEveryCardOnceAndAgainAfterARefill) {
  pakli p;
  forras f;
  // The second round starts with all 32 cards marked as dealt, so it passes only if the refill
  // frees them.
  for (int fordulo = 0; fordulo < 2; ++fordulo) {
    feltolt(p);
    std::set<int> volt;
    for (int n = 0; n < 32; ++n) {
      const int i = huz(p, f);
      // The range is asserted, not just expected, because the index is used on the deck right
      // after.
      ASSERT_GE(i, 0);
      ASSERT_LT(i, 32);
      EXPECT_TRUE(p[static_cast<std::size_t>(i)].huzott);
      EXPECT_TRUE(volt.insert(i).second) << "dealt twice: " << i;
    }
    EXPECT_EQ(volt.size(), 32u);  // 31, the last card, included
  }
}

TEST(Huz, TakesTheNextNumberModulo32AndRetriesWhileDealt) {
  pakli p;
  feltolt(p);
  forras f;
  // Numbers above 31 show the reduction: 35 - 32 = 3 and 95 - 64 = 31.
  f.sor = {3, 3, 35, 64 + 31, 31, 7};
  EXPECT_EQ(huz(p, f), 3);
  EXPECT_EQ(huz(p, f), 31);  // 3 and 35 hit the dealt 3, then 95
  EXPECT_EQ(huz(p, f), 7);   // 31 is dealt by now
  // Three draws use up all six numbers, 1 + 3 + 2, so a retry takes one number and no more.
  EXPECT_EQ(f.hol, f.sor.size());
}

TEST(Huz, SameSeedSameDeal) {
  forras a, b;
  a.gen.seed(12345);
  b.gen.seed(12345);
  pakli p, q;
  feltolt(p);
  feltolt(q);
  // Each side has its own deck and source, so only the seed can make the draws agree.
  for (int n = 0; n < 13; ++n) EXPECT_EQ(huz(p, a), huz(q, b));
}

TEST(Huz, RunsStartedInTheSameSecondDealAlike) {
  const std::time_t elotte = std::time(nullptr);
  forras a = idoforras();
  forras b = idoforras();
  // An unchanged second after both calls means that both read the same one; otherwise the seeds
  // could rightly differ.
  if (std::time(nullptr) != elotte) GTEST_SKIP() << "a second passed";
  pakli p, q;
  feltolt(p);
  feltolt(q);
  for (int n = 0; n < 13; ++n) EXPECT_EQ(huz(p, a), huz(q, b));
}

}  // namespace

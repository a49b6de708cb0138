// The built game as a process, its keys piped: whole runs byte for byte in
// both encodings, the deal that its clock gives, its exit statuses, and the
// locale that names its encoding.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "harness/dialogue.h"
#include "harness/process.h"

namespace {

using std::chrono::milliseconds;

// Rules, then quit: a whole run that no deal changes, byte for byte.
TEST(Binary, PipedRunInWindows1250AndInUtf8) {
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1250");
    inditas i;
    i.billentyuk = "sxnq";
    i.env = {utf8 ? "LC_ALL=C.UTF-8" : "LC_ALL=hu_HU.ISO-8859-2"};
    const folyamat e = futtat(i);
    EXPECT_EQ(kilepes(e), 1);
    EXPECT_EQ(e.hiba, "");
    EXPECT_EQ(e.kimenet_szoveg, lefuttat("sxnq", {}, utf8).szoveg);
    const std::string eleje = utf8 ? std::string(udvozlet) : cp1250(udvozlet);
    EXPECT_EQ(e.kimenet_szoveg.compare(0, eleje.size(), eleje), 0);
  }
}

// Start, stop at once: disqualified whatever the first card was.
TEST(Binary, DisqualifiedAfterTheFirstCard) {
  inditas i;
  i.billentyuk = "knq";
  i.env = {"LC_ALL=C.UTF-8"};
  const folyamat e = futtat(i);
  EXPECT_EQ(kilepes(e), 1);
  EXPECT_EQ(e.hiba, "");
  pakli p;
  feltolt(p);
  bool talalt = false;
  for (const kartyak& k : p) {
    std::string elvart = std::string(udvozlet) + std::string(menuszoveg) +
                         elso(k.nev, k.ertek) + std::string(kerdes) +
                         std::string(kiesett);
    talalt = talalt || e.kimenet_szoveg == elvart;
  }
  EXPECT_TRUE(talalt) << e.kimenet_szoveg;
}

// The game on the keys, its clock frozen at the second, in UTF-8.
folyamat oraval_futtat(const std::string& billentyuk, std::time_t mp) {
  inditas i;
  i.billentyuk = billentyuk;
  i.env = orara(mp);
  i.env.emplace_back("LC_ALL=C.UTF-8");
  return futtat(i);
}

// The game deals as its clock says: at each second the deal that the
// in-process run of that second gives, so two seconds that deal apart in
// process deal apart in the game too, and a game whose seed were dropped
// would deal alike at both.
TEST(Binary, TheDealFollowsTheClock) {
  ORA_KELL();
  const std::string billentyuk = "knq";  // the first card, then out
  const std::time_t egyik =
      orat_keres(billentyuk, [](const lefutas&) { return true; });
  const std::string egyik_szoveg = lefuttat_oraval(billentyuk, egyik).szoveg;
  const std::time_t masik = orat_keres(
      billentyuk, [&](const lefutas& l) { return l.szoveg != egyik_szoveg; });
  ASSERT_NE(masik, 0) << "every second deals the same first card";
  for (const std::time_t mp : {egyik, masik}) {
    SCOPED_TRACE(mp);
    const folyamat e = oraval_futtat(billentyuk, mp);
    EXPECT_EQ(kilepes(e), 1);
    EXPECT_EQ(e.kimenet_szoveg, lefuttat_oraval(billentyuk, mp).szoveg);
  }
}

// A run that ends at the tally succeeds: status 0, at a clock whose deal
// lets one stop after two cards win or lose the round.
TEST(Binary, ATallyEndsWithStatusZero) {
  ORA_KELL();
  const std::string billentyuk = "kinnx";
  const std::time_t mp = orat_keres(billentyuk, [](const lefutas& l) {
    return l.allapot == 0 && l.olvasott == 5;
  });
  ASSERT_NE(mp, 0);
  const folyamat e = oraval_futtat(billentyuk, mp);
  EXPECT_EQ(kilepes(e), 0);
  EXPECT_EQ(e.hiba, "");
  EXPECT_EQ(e.kimenet_szoveg, lefuttat_oraval(billentyuk, mp).szoveg);
}

// What decides the encoding: the first of LC_ALL, LC_CTYPE and LANG that is
// set and not empty. C, POSIX and no locale at all mean UTF-8; a name with a
// codeset decides by it, installed or not; a name without one is asked of
// the C library, and one that no machine has installed names no UTF-8.
TEST(Binary, TheLocaleNamesTheEncodingInstalledOrNot) {
  struct eset {
    std::vector<std::string> env;
    bool utf8;
  };
  for (const eset& e : {
           eset{{}, true},
           eset{{"LC_ALL=C"}, true},
           eset{{"LC_ALL=POSIX"}, true},
           eset{{"LC_ALL=C.UTF-8"}, true},
           // Every spelling of the UTF-8 codeset that glibc takes, with a
           // language and territory, a language alone, or neither.
           eset{{"LANG=hu_HU.UTF-8"}, true},
           eset{{"LANG=hu_HU.utf-8"}, true},
           eset{{"LANG=de_DE.UTF8"}, true},
           eset{{"LANG=hu_HU.utf8"}, true},
           eset{{"LANG=en_US.Utf-8"}, true},
           eset{{"LANG=hu.uTf8"}, true},
           eset{{"LANG=en_US.UTF-8@euro"}, true},
           eset{{"LC_CTYPE=UTF-8"}, true},  // as macOS terminals send it
           eset{{"LC_CTYPE=utf-8"}, true},
           eset{{"LC_CTYPE=UTF8"}, true},
           eset{{"LC_CTYPE=uTF8"}, true},
           eset{{"LANG=xx_XX.UTF-8"}, true},
           eset{{"LANG=hu_HU.ISO-8859-2"}, false},
           eset{{"LANG=hu_HU.ISO88592"}, false},
           eset{{"LANG=hu_HU.CP1250"}, false},
           // A bare codeset, as some systems send, and C with one: names
           // that sort before "POSIX".
           eset{{"LC_CTYPE=ISO-8859-2"}, false},
           eset{{"LC_CTYPE=CP1250"}, false},
           eset{{"LANG=C.ISO-8859-2"}, false},
           eset{{"LANG=hu_HU"}, false},  // Latin-2, where it is installed
           eset{{"LANG=en_US"}, false},  // Latin-1, likewise
           eset{{"LANG=xx_XX"}, false},
           eset{{"LANG=xx_XX@utf8"}, false},  // a modifier, no codeset
           eset{{"LC_ALL=C", "LANG=hu_HU.UTF-8"}, true},
           eset{{"LC_ALL=C", "LANG=hu_HU.ISO-8859-2"}, true},
           eset{{"LC_ALL=hu_HU.UTF-8", "LANG=C"}, true},
           eset{{"LC_ALL=hu_HU.ISO-8859-2", "LANG=C.UTF-8"}, false},
           eset{{"LC_ALL=", "LC_CTYPE=hu_HU.UTF-8"}, true},
           eset{{"LC_ALL=", "LC_CTYPE=hu_HU.ISO-8859-2"}, false},
           eset{{"LC_ALL=", "LANG=xx_XX.UTF-8"}, true},
           eset{{"LC_CTYPE=C", "LANG=hu_HU.ISO-8859-2"}, true},
           eset{{"LC_CTYPE=de_DE.UTF-8", "LANG=hu_HU.ISO-8859-2"}, true},
       }) {
    std::string nev;
    for (const std::string& v : e.env) nev += v + " ";
    SCOPED_TRACE(nev);
    inditas i;
    i.env = e.env;
    i.billentyuk = "nx";
    const folyamat f = futtat(i);
    EXPECT_EQ(kilepes(f), 1);
    EXPECT_EQ(f.kimenet_szoveg, lefuttat("nx", {}, e.utf8).szoveg);
  }
}

// A name without a codeset is asked of the C library where the locale is
// installed: here locales of the test's own, made by localedef under a name
// that gives no codeset and found through LOCPATH, so that the answer does
// not depend on what the machine has installed.
TEST(Binary, AnInstalledLocaleWithoutACodesetSaysItsOwn) {
  if (std::system("localedef --help >/dev/null 2>&1") != 0 ||
      !std::filesystem::exists("/usr/share/i18n/locales/hu_HU")) {
    GTEST_SKIP() << "no localedef or no locale sources (Debian: locales)";
  }
  char minta[] = "/tmp/huszonegy-locale-XXXXXX";
  ASSERT_NE(mkdtemp(minta), nullptr);
  const std::filesystem::path mappa = minta;
  for (const auto& [kodkeszlet, utf8] :
       {std::pair{"UTF-8", true}, std::pair{"ISO-8859-2", false}}) {
    SCOPED_TRACE(kodkeszlet);
    const std::string parancs = std::string("localedef -i hu_HU -f ") +
                                kodkeszlet + " " + mappa.string() + "/xx_YY";
    ASSERT_EQ(std::system(parancs.c_str()), 0) << parancs;
    inditas i;
    i.env = {"LANG=xx_YY", "LOCPATH=" + mappa.string()};
    i.billentyuk = "nx";
    const folyamat f = futtat(i);
    EXPECT_EQ(kilepes(f), 1);
    EXPECT_EQ(f.kimenet_szoveg, lefuttat("nx", {}, utf8).szoveg);
    std::filesystem::remove_all(mappa / "xx_YY");
  }
  std::filesystem::remove_all(mappa);
}

// Descriptors handed over non-blocking: the game waits for keys that come
// late and for a reader that is slow, and leaves the flags as it found them.
TEST(Binary, NonBlockingInputIsWaitedOn) {
  inditas i;
  i.bemenete = bemenet::keso_cso;
  i.billentyuk = "ssnx";
  const folyamat e = futtat(i);
  EXPECT_EQ(kilepes(e), 1);
  EXPECT_EQ(e.hiba, "");
  EXPECT_EQ(e.kimenet_szoveg, lefuttat("ssnx", {}, false).szoveg);
  EXPECT_TRUE(e.nem_blokkol);
}

TEST(Binary, NonBlockingOutputReadSlowlyGetsEveryByte) {
  inditas i;
  i.kimenete = kimenet::lassu_cso;
  i.billentyuk = std::string(200, 's') + "nx";  // far more than a pipe holds
  const folyamat e = futtat(i, milliseconds(20000));
  EXPECT_FALSE(e.lejart);
  EXPECT_EQ(kilepes(e), 1);
  const std::string vart = lefuttat(i.billentyuk, {}, false).szoveg;
  ASSERT_GT(vart.size(), 100000u);
  EXPECT_TRUE(e.kimenet_szoveg == vart)
      << e.kimenet_szoveg.size() << " bytes of " << vart.size();
}

}  // namespace

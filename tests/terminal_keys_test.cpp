// Keys on a pseudo-terminal: the end-of-file key, the text to a pipe, keys
// that send several codes, and what each final wait takes of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/keys.h"
#include "harness/process.h"
#include "harness/terminal_fixture.h"

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

// The terminal's end-of-file key ends the input, as the end of a pipe
// does; where it is disabled, it and NUL are keys like any other.
TEST_F(Terminal, CtrlDIsTheEndOfInputUnlessDisabled) {
  struct eset {
    const char* nev;
    bool kikapcsolva;
    std::string gepelve;
    std::string ugyanaz;  // the keys of a piped run that ends the same
    bool sorveg;          // the line is ended after a final wait
  };
  for (const eset& e : {
           eset{"at the menu", false, "s\x04", "s", false},
           eset{"at the quit wait", false, "n\x04", "n", true},
           // Any other control key is a key: the question again.
           eset{"Ctrl-A at the menu", false, "\x01nx", "\x01nx", true},
           eset{"disabled", true, std::string("\x04\0nx", 4),
                std::string("\x04\0nx", 4), true},
       }) {
    SCOPED_TRACE(e.nev);
    ASSERT_TRUE(menuig(t, {.eof_nelkul = e.kikapcsolva}));
    gepel(t, e.gepelve);
    EXPECT_TRUE(igy_ert_veget(t, 1, true));
    EXPECT_EQ(t.latott, lefuttat(e.ugyanaz).szoveg + (e.sorveg ? "\n" : ""));
    lezar(t);
  }
}

// Keys from the terminal, the text to a pipe: the pipe gets exactly the
// dialogue's bytes, with no line ended after the last key.
TEST_F(Terminal, APipeGetsNoLineBreakAfterTheLastKey) {
  t = indit({.csobe = true});
  ASSERT_TRUE(kulcsmodra_var(t, true));
  gepel(t, "nx");
  std::string latott;
  char buf[4096];
  for (ssize_t n; (n = read(t.cso, buf, sizeof buf)) > 0;) {
    latott.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(latott, lefuttat("nx").szoveg);
}

struct TerminalKeys : Terminal, testing::WithParamInterface<tobbkodos> {};

// A key that sends several codes, typed on the terminal, answers nothing
// in the menu and in a round; every code writes the question once more.
TEST_P(TerminalKeys, AnswerNothingInTheMenuAndInARound) {
  const std::string& k = GetParam().kodok;
  ASSERT_TRUE(menuig(t));
  gepel(t, k);
  ASSERT_TRUE(
      megvarja(t, std::string(udvozlet) + tobbszor(menuszoveg, 1 + k.size())));
  gepel(t, "k");
  ASSERT_TRUE(megvarja(t, std::string(kerdes)));
  t.latott.clear();
  gepel(t, k);
  ASSERT_TRUE(megvarja(t, tobbszor(kerdes, k.size())));
  gepel(t, "n");  // one card: disqualified, so no card came in between
  ASSERT_TRUE(megvarja(t, tobbszor(kerdes, k.size()) + std::string(kiesett)));
  gepel(t, "x");
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  EXPECT_EQ(t.latott, tobbszor(kerdes, k.size()) + std::string(kiesett));
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// The final waits, and the keys that reach each; the tally's two need a
// deal, which a fixed clock gives: the keys then take one key at the wait
// and leave the next.
struct vegso {
  const char* nev;
  std::string billentyuk;
  int allapot;
  bool (*jo)(const lefutas& l);  // what the deal must give; null: any
};
const vegso vegsok[] = {
    {"quit", "n", 1, nullptr},
    {"disqualified", "kn", 1, nullptr},
    {"tally", "kinn", 0,
     [](const lefutas& l) { return l.allapot == 0 && l.olvasott == 5; }},
    {"undecided", "kinn", 1,
     [](const lefutas& l) {
       return l.allapot == 1 && l.olvasott == 5 &&
              l.szoveg.ends_with(
                  "Máskor talán több szerencsénk lesz...\n"
                  "Azért gratulálok, " +
                  std::string(bucsuzo));
     }},
};

// At each final wait, the whole key is the game's: the shell finds nothing
// of it.
TEST_P(TerminalKeys, AreTakenWholeAtEveryFinalWait) {
  const std::string& k = GetParam().kodok;
  const bool oraval = !orara(0).empty();
  for (const vegso& v : vegsok) {
    SCOPED_TRACE(v.nev);
    beallitas b;
    std::string vart;  // the dialogue that the deal gives, where it is fixed
    if (v.jo != nullptr) {
      if (!oraval) continue;
      const std::time_t mp = orat_keres(v.billentyuk + "xy", v.jo);
      ASSERT_NE(mp, 0);
      b.env = orara(mp);
      vart = lefuttat_oraval(v.billentyuk, mp).szoveg;
    }
    ASSERT_TRUE(menuig(t, b));
    gepel(t, v.billentyuk);
    // Each final wait's text, the disqualification's with its line break.
    ASSERT_GE(megvarja_vege(t, {std::string(bucsuzo), std::string(bucsu),
                                std::string(kiesett)}),
              0)
        << t.latott;
    gepel(t, k);
    int st = 0;
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), v.allapot);
    if (!vart.empty()) {
      EXPECT_EQ(t.latott, vart + "\n");
    }
    EXPECT_EQ(maradek(t), "");
    lezar(t);
  }
  if (!oraval) GTEST_SKIP() << "the tally's waits need faketime's clock";
}

// A one-byte key at the final wait takes only itself: the keys typed
// after it are the next program's.
TEST_F(Terminal, AOneByteLastKeyLeavesTheRestForTheShell) {
  ASSERT_TRUE(menuig(t));
  gepel(t, "n");
  ASSERT_TRUE(megvarja(t, std::string(bucsu)));
  gepel(t, "xls");
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(maradek(t), "ls");
}

INSTANTIATE_TEST_SUITE_P(Keys, TerminalKeys, testing::ValuesIn(terminalon_is()),
                         [](const auto& info) {
                           return std::string(info.param.nev);
                         });

// Keys typed one by one are each a key: Escape, then "k" a moment later,
// starts a game.
TEST_F(Terminal, EscapeThenALetterTypedLaterIsTwoKeys) {
  ASSERT_TRUE(menuig(t));
  gepel(t, "\x1b");
  ASSERT_TRUE(megvarja(t, menu_utan() + std::string(menuszoveg)));
  std::this_thread::sleep_for(100ms);
  gepel(t, "k");
  EXPECT_TRUE(megvarja(t, std::string(kerdes)));
}

}  // namespace

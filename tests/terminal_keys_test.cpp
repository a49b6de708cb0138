#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/terminal_fixture.h"

namespace {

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
           eset{"disabled", true, std::string("\x04\0nx", 4),
                std::string("\x04\0nx", 4), true},
       }) {
    SCOPED_TRACE(e.nev);
    t = indit({.eof_nelkul = e.kikapcsolva});
    ASSERT_TRUE(megvarja(t, menu_utan()));
    gepel(t, e.gepelve);
    int st = 0;
    ASSERT_TRUE(allapot(t, st));
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 1);
    EXPECT_EQ(t.latott, lefuttat(e.ugyanaz).szoveg + (e.sorveg ? "\n" : ""));
    EXPECT_TRUE(egyformak(modok(t), t.elotte));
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

struct kulcs {
  const char* nev;
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  std::string kodok;
};

void PrintTo(const kulcs& k, std::ostream* os) { *os << k.nev; }

struct TerminalKeys : Terminal, testing::WithParamInterface<kulcs> {};

// A key that sends several codes, typed on the terminal, answers nothing
// in the menu and in a round; every code writes the question once more.
TEST_P(TerminalKeys, AnswerNothingInTheMenuAndInARound) {
  const std::string& k = GetParam().kodok;
  t = indit();
  ASSERT_TRUE(megvarja(t, menu_utan()));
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
  ASSERT_TRUE(allapot(t, st));
  EXPECT_EQ(t.latott, tobbszor(kerdes, k.size()) + std::string(kiesett));
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// At each final wait, the whole key is the game's: the shell finds nothing
// of it. The round is played on with "i" whatever the deal, so it ends at
// the tally's wait or, after five low cards, at the disqualification's.
TEST_P(TerminalKeys, AreTakenWholeAtEveryFinalWait) {
  const std::string& k = GetParam().kodok;
  const std::vector<std::string> vegek = {
      std::string(kerdes), std::string(ujrakerdes), std::string(kiesett),
      "kilépéshez!", "billentyűt!"};
  // The first key, then the answer to every draw question: "n" stops at
  // one card, "i" plays on.
  for (const char* ut : {"n-", "kn", "ki"}) {
    SCOPED_TRACE(ut);
    t = indit();
    ASSERT_TRUE(megvarja(t, menu_utan()));
    t.latott.clear();
    gepel(t, std::string(1, ut[0]));
    for (int n = 0; n < 10; ++n) {
      const int vege = megvarja_vege(t, vegek);
      ASSERT_GE(vege, 0) << t.latott;
      if (vege >= 2) break;  // a final wait
      t.latott.clear();
      gepel(t, vege == 0 ? std::string(1, ut[1]) : "n");
    }
    gepel(t, k);
    int st = 0;
    ASSERT_TRUE(allapot(t, st));
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(maradek(t), "");
    lezar(t);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalKeys,
    testing::Values(kulcs{"Up", "\x1b[A"}, kulcs{"F4", "\x1bOS"},
                    kulcs{"KeypadN", "\x1bOn"}, kulcs{"KeypadK", "\x1bOk"},
                    kulcs{"KeypadS", "\x1bOs"}, kulcs{"PgUp", "\x1b[5~"},
                    kulcs{"TwoByteLetter", "\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.nev); });

// Keys typed one by one are each a key: Escape, then "k" a moment later,
// starts a game.
TEST_F(Terminal, EscapeThenALetterTypedLaterIsTwoKeys) {
  t = indit();
  ASSERT_TRUE(megvarja(t, menu_utan()));
  gepel(t, "\x1b");
  ASSERT_TRUE(megvarja(t, menu_utan() + std::string(menuszoveg)));
  std::this_thread::sleep_for(100ms);
  gepel(t, "k");
  EXPECT_TRUE(megvarja(t, std::string(kerdes)));
}

}  // namespace

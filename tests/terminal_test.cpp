#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "dialogue.h"
#include "pty.h"

namespace {

using std::chrono::milliseconds;

const std::string invitation_end = "nyomja meg az n betüt!\n";

bool kulcsmodban(const terminal& t) {
  const termios m = modok(t);
  return (m.c_lflag & (ICANON | ECHO)) == 0;
}

// Key mode comes and goes asynchronously: wait for it a little.
bool kulcsmodra_var(const terminal& t, bool kell) {
  for (int n = 0; n < 200; ++n) {
    if (kulcsmodban(t) == kell) return true;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return false;
}

std::string menu_utan() {
  return std::string(udvozlet) + std::string(menuszoveg);
}

struct Terminal : testing::Test {
  terminal t;
  void TearDown() override { lezar(t); }
};

TEST_F(Terminal, KeysWithoutEnterOrEchoAndTheModesComeBack) {
  t = indit();
  ASSERT_TRUE(megvarja(t, menu_utan()));
  const termios m = modok(t);
  EXPECT_EQ(m.c_lflag & (ICANON | ECHO), 0u);
  // Only those two: signals and output processing stay on.
  EXPECT_EQ(m.c_lflag | ICANON | ECHO, t.elotte.c_lflag | ICANON | ECHO);
  EXPECT_EQ(m.c_oflag, t.elotte.c_oflag);
  EXPECT_EQ(m.c_iflag, t.elotte.c_iflag);

  gepel(t, "s");  // no Enter
  ASSERT_TRUE(megvarja(t, invitation_end + std::string(menuszoveg)));
  gepel(t, "n");
  ASSERT_TRUE(megvarja(t, "billentyűt!"));
  gepel(t, "x");
  int st = 0;
  ASSERT_TRUE(allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);
  // Nothing echoed; on a terminal the last line is ended.
  EXPECT_EQ(t.latott, lefuttat("snx").szoveg + "\n");
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

TEST_F(Terminal, Windows1250BytesWhereTheLocaleIsNotUtf8) {
  t = indit({.locale = "C"});
  ASSERT_TRUE(megvarja(t, cp1250(menuszoveg)));
  gepel(t, "nx");
  int st = 0;
  ASSERT_TRUE(allapot(t, st));
  EXPECT_EQ(t.latott, lefuttat("nx", {}, false).szoveg + "\n");
}

struct jelzes {
  const char* nev;
  int jel;
  const char* gepelve;  // typed on the terminal; null: sent with kill
  bool korben;          // in the middle of a round rather than at the menu
};

void PrintTo(const jelzes& j, std::ostream* os) { *os << j.nev; }

struct Signals : Terminal, testing::WithParamInterface<jelzes> {};

TEST_P(Signals, EndTheGameByTheSignalWithTheModesRestored) {
  const jelzes& j = GetParam();
  t = indit();
  ASSERT_TRUE(megvarja(t, menu_utan()));
  if (j.korben) {
    gepel(t, "k");
    ASSERT_TRUE(megvarja(t, std::string(kerdes)));
  }
  ASSERT_TRUE(kulcsmodban(t));
  if (j.gepelve != nullptr) {
    gepel(t, j.gepelve);
  } else {
    kill(t.jatek, j.jel);
  }
  int st = 0;
  ASSERT_TRUE(allapot(t, st, milliseconds(1000)));
  ASSERT_TRUE(WIFSIGNALED(st)) << st;
  EXPECT_EQ(WTERMSIG(st), j.jel);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, Signals,
    testing::Values(jelzes{"CtrlCAtMenu", SIGINT, "\x03", false},
                    jelzes{"CtrlCInRound", SIGINT, "\x03", true},
                    jelzes{"QuitKeyAtMenu", SIGQUIT, "\x1c", false},
                    jelzes{"QuitKeyInRound", SIGQUIT, "\x1c", true},
                    jelzes{"TermAtMenu", SIGTERM, nullptr, false},
                    jelzes{"TermInRound", SIGTERM, nullptr, true},
                    jelzes{"HupAtMenu", SIGHUP, nullptr, false},
                    jelzes{"HupInRound", SIGHUP, nullptr, true},
                    jelzes{"AlarmInRound", SIGALRM, nullptr, true},
                    jelzes{"User1AtMenu", SIGUSR1, nullptr, false}),
    [](const auto& info) { return std::string(info.param.nev); });

// Keys from the terminal, text to a pipe whose reader goes away.
TEST_F(Terminal, AReaderGoneEndsTheGameBySigpipeWithTheModesRestored) {
  t = indit({.csobe = true});
  std::string latott;
  char buf[4096];
  while (latott.find(menu_utan()) == std::string::npos) {
    const ssize_t n = read(t.cso, buf, sizeof buf);
    ASSERT_GT(n, 0);
    latott.append(buf, static_cast<std::size_t>(n));
  }
  ASSERT_TRUE(kulcsmodra_var(t, true));
  close(t.cso);
  t.cso = -1;
  gepel(t, "s");
  int st = 0;
  ASSERT_TRUE(allapot(t, st, milliseconds(1000)));
  ASSERT_TRUE(WIFSIGNALED(st)) << st;
  EXPECT_EQ(WTERMSIG(st), SIGPIPE);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

TEST_F(Terminal, SuspendGivesTheTerminalBackAndResumeTakesItAgain) {
  t = indit();
  ASSERT_TRUE(megvarja(t, menu_utan()));
  int st = 0;
  std::string eddig;             // what was seen before the latest key
  for (int n = 0; n < 2; ++n) {  // the second time works as the first
    SCOPED_TRACE(n);
    gepel(t, "\x1a");  // Ctrl-Z
    ASSERT_TRUE(allapot(t, st));
    ASSERT_TRUE(WIFSTOPPED(st)) << st;
    EXPECT_EQ(WSTOPSIG(st), SIGTSTP);
    EXPECT_TRUE(egyformak(modok(t), t.elotte));

    kill(t.jatek, SIGCONT);
    ASSERT_TRUE(allapot(t, st));
    EXPECT_TRUE(WIFCONTINUED(st));
    EXPECT_TRUE(kulcsmodra_var(t, true));
    gepel(t, "s");  // the same menu question is still waiting
    eddig += t.latott;
    t.latott.clear();  // so that the answer to this key is waited for
    ASSERT_TRUE(megvarja(t, invitation_end + std::string(menuszoveg)));
  }
  gepel(t, "nx");
  ASSERT_TRUE(allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_EQ(eddig + t.latott, lefuttat("ssnx").szoveg + "\n");
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// Stopped by SIGSTOP, which the game never sees, and continued: with the
// modes left alone, the user's are still the ones given back at the end;
// changed meanwhile (as `stty -icrnl` in a shell would), the new ones are.
TEST_F(Terminal, ResumeAfterAnUnseenStopRereadsTheModes) {
  for (const bool valtozott : {false, true}) {
    SCOPED_TRACE(valtozott ? "modes changed" : "modes untouched");
    t = indit();
    ASSERT_TRUE(megvarja(t, menu_utan()));
    kill(t.jatek, SIGSTOP);
    int st = 0;
    ASSERT_TRUE(allapot(t, st));
    ASSERT_TRUE(WIFSTOPPED(st));
    termios uj = t.elotte;
    if (valtozott) {
      uj.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
      ASSERT_EQ(tcsetattr(t.slave, TCSANOW, &uj), 0);
    }
    kill(t.jatek, SIGCONT);
    ASSERT_TRUE(allapot(t, st));
    EXPECT_TRUE(kulcsmodra_var(t, true));
    EXPECT_EQ(modok(t).c_iflag, uj.c_iflag);
    gepel(t, "nx");
    ASSERT_TRUE(allapot(t, st));
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_TRUE(egyformak(modok(t), uj));
    lezar(t);
  }
}

TEST_F(Terminal, ClosingTheMasterEndsTheGameWithinASecond) {
  for (const bool nohup : {false, true}) {
    SCOPED_TRACE(nohup ? "SIGHUP ignored" : "SIGHUP default");
    t = indit({.sighup_ignored = nohup});
    ASSERT_TRUE(megvarja(t, menu_utan()));
    if (nohup) {  // a hang-up signal alone does not end it, then
      kill(t.jatek, SIGHUP);
      gepel(t, "s");
      ASSERT_TRUE(megvarja(t, invitation_end));
    }
    close(t.master);
    t.master = -1;
    int st = 0;
    ASSERT_TRUE(allapot(t, st, milliseconds(1000)));
    EXPECT_TRUE(WIFEXITED(st) || WIFSIGNALED(st)) << st;
    lezar(t);
  }
}

}  // namespace

namespace {

using std::chrono_literals::operator""ms;

// Handed over non-blocking, as a parent may leave it: keys that come late
// are waited for, and so is output that the user holds with Ctrl-S; the
// flag stays as it was, since the shell shares it.
TEST_F(Terminal, NonBlockingTerminalWaitsForLateKeysAndHeldOutput) {
  t = indit({.nem_blokkolo = true});
  ASSERT_TRUE(megvarja(t, menu_utan()));
  std::this_thread::sleep_for(200ms);
  gepel(t, "\x13");                      // Ctrl-S: output held
  const std::string szabalyok(60, 's');  // more than the terminal holds
  gepel(t, szabalyok);
  int st = 0;
  EXPECT_FALSE(allapot(t, st, 300ms));  // still there, waiting
  gepel(t, "\x11");                     // Ctrl-Q
  gepel(t, "nx");
  EXPECT_TRUE(megvarja(t, "billentyűt!\n"));
  ASSERT_TRUE(allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_TRUE(t.latott == lefuttat(szabalyok + "nx").szoveg + "\n")
      << t.latott.size() << " bytes";
  EXPECT_NE(fcntl(t.slave, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// The ways a job is stopped, continued and given the terminal by a shell,
// tmux or ssh. Whatever happens, key mode is on before a key is read, and
// the modes given back at the end are the user's, never the shell's.
struct munka {
  const char* nev;
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  void (*lepesek)(terminal& t);
};

void PrintTo(const munka& m, std::ostream* os) { *os << m.nev; }

struct Jobs : Terminal, testing::WithParamInterface<munka> {};

// Waits for the next change of state and checks it.
void valtozas(terminal& t, bool megallt, int jel = 0) {
  int st = 0;
  ASSERT_TRUE(allapot(t, st)) << (megallt ? "no stop" : "no continue");
  if (megallt) {
    ASSERT_TRUE(WIFSTOPPED(st)) << st;
    EXPECT_EQ(WSTOPSIG(st), jel);
  } else {
    ASSERT_TRUE(WIFCONTINUED(st)) << st;
  }
}

bool modokra_var(const terminal& t, const termios& m) {
  for (int n = 0; n < 200; ++n) {
    if (egyformak(modok(t), m)) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// The user's modes with key mode on.
termios kulcsmod(const termios& m) {
  termios k = m;
  k.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  k.c_cc[VMIN] = 1;
  k.c_cc[VTIME] = 0;
  return k;
}

TEST_P(Jobs, KeyModeBeforeEveryKeyAndTheUsersModesAtTheEnd) {
  GetParam().lepesek(t);
  if (HasFatalFailure()) return;
  // Then the game answers a key at once, and ends as it should.
  EXPECT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
  t.latott.clear();
  gepel(t, "s");
  EXPECT_TRUE(megvarja(t, invitation_end + std::string(menuszoveg)));
  gepel(t, "nx");
  int st = 0;
  ASSERT_TRUE(allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, Jobs,
    testing::Values(
        // tmux new-session huszonegy: no shell can continue a stopped
        // game, so the system discards Ctrl-Z's stop.
        munka{"SessionLeaderCtrlZ",
              [](terminal& t) {
                t = indit({.mod = inditasmod::vezeto});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                gepel(t, "\x1a");
                int st = 0;
                EXPECT_FALSE(allapot(t, st, 300ms));  // never stopped
              }},
        // kill -STOP at a shell prompt, kill -CONT while the shell holds
        // the terminal with its line editor's modes, then fg.
        munka{"ContinuedInTheBackgroundThenFg",
              [](terminal& t) {
                t = indit();
                ASSERT_TRUE(megvarja(t, menu_utan()));
                kill(t.jatek, SIGSTOP);
                valtozas(t, true, SIGSTOP);
                elvesz(t);
                ASSERT_TRUE(modokra_var(t, shellmodok(t.elotte)));
                kill(t.jatek, SIGCONT);
                // It wants a key: it stops again, maybe before its parent
                // has seen it continue.
                int st = 0;
                do {
                  ASSERT_TRUE(allapot(t, st));
                } while (WIFCONTINUED(st));
                ASSERT_TRUE(WIFSTOPPED(st)) << st;
                EXPECT_EQ(WSTOPSIG(st), SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
                valtozas(t, false);
              }},
        // huszonegy &, then fg; then Ctrl-Z and fg, so both are live.
        munka{"StartedInTheBackgroundThenFg",
              [](terminal& t) {
                t = indit({.mod = inditasmod::hatterben});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                valtozas(t, true, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
                valtozas(t, false);
                ASSERT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
                gepel(t, "\x1a");
                valtozas(t, true, SIGTSTP);
                EXPECT_TRUE(egyformak(modok(t), t.elotte));
                visszaad(t);
                valtozas(t, false);
              }}),
    [](const auto& info) { return std::string(info.param.nev); });

// Ctrl-\ is live too for a game started in the background.
TEST_F(Terminal, QuitKeyLiveAfterABackgroundStart) {
  t = indit({.mod = inditasmod::hatterben});
  ASSERT_TRUE(megvarja(t, menu_utan()));
  valtozas(t, true, SIGTTIN);
  visszaad(t);
  valtozas(t, false);
  ASSERT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
  gepel(t, "\x1c");
  int st = 0;
  ASSERT_TRUE(allapot(t, st));
  ASSERT_TRUE(WIFSIGNALED(st)) << st;
  EXPECT_EQ(WTERMSIG(st), SIGQUIT);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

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

}  // namespace

namespace {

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

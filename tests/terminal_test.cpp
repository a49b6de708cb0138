#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/terminal_fixture.h"

namespace {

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
  // The terminal checks ECHO for Ctrl-Z's own echo only after it has sent
  // the signal, and so races with the handler that gives the user's modes
  // (echo on) back: the echo `^Z` may come or not, and is the terminal's.
  std::string latott = eddig + t.latott;
  for (std::size_t p; (p = latott.find("^Z")) != std::string::npos;) {
    latott.erase(p, 2);
  }
  EXPECT_EQ(latott, lefuttat("ssnx").szoveg + "\n");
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

}  // namespace

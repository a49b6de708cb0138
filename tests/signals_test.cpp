// The game on a terminal ended, stopped and continued by signals: the
// modes given back every time, and key mode again after a resume.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "harness/terminal_fixture.h"

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

struct Signals : Terminal, testing::WithParamInterface<jelzes> {};

TEST_P(Signals, EndTheGameByTheSignalWithTheModesRestored) {
  const jelzes& j = GetParam();
  ASSERT_TRUE(menuig(t));
  if (j.korben) {
    gepel(t, "k");
    ASSERT_TRUE(megvarja(t, std::string(kerdes)));
  }
  ASSERT_TRUE(kanon_es_visszhang_nelkul(t));
  if (j.gepelve != nullptr) {
    gepel(t, j.gepelve);
  } else {
    kill(t.jatek_pid, j.jel);
  }
  EXPECT_TRUE(igy_ert_veget(t, j.jel, false, milliseconds(1000)));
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
  EXPECT_TRUE(igy_ert_veget(t, SIGPIPE, false, milliseconds(1000)));
}

TEST_F(Terminal, SuspendGivesTheTerminalBackAndResumeTakesItAgain) {
  ASSERT_TRUE(menuig(t));
  int st = 0;
  std::string eddig;             // what was seen before the latest key
  for (int n = 0; n < 2; ++n) {  // the second time works as the first
    SCOPED_TRACE(n);
    gepel(t, "\x1a");  // Ctrl-Z
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    ASSERT_TRUE(WIFSTOPPED(st)) << st;
    EXPECT_EQ(WSTOPSIG(st), SIGTSTP);
    EXPECT_TRUE(egyformak(modok(t), t.elotte));

    kill(t.jatek_pid, SIGCONT);
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    EXPECT_TRUE(WIFCONTINUED(st));
    EXPECT_TRUE(kulcsmodra_var(t, true));
    gepel(t, "s");  // the same menu question is still waiting
    eddig += t.latott;
    t.latott.clear();  // so that the answer to this key is waited for
    ASSERT_TRUE(megvarja(t, meghivas_es_menu()));
  }
  gepel(t, "nx");
  ASSERT_TRUE(kovetkezo_allapot(t, st));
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
// changed meanwhile (as `stty -icrnl` or `stty -echoctl` in a shell would),
// key mode is taken over the new ones, and those are given back. A local
// flag cleared leaves fewer local flags than key mode has.
TEST_F(Terminal, ResumeAfterAnUnseenStopRereadsTheModes) {
  struct stty {
    const char* nev;
    tcflag_t termios::*mezo;  // null: the modes left alone
    tcflag_t bit;             // cleared in that field
  };
  for (const stty& s :
       {stty{"untouched", nullptr, 0}, stty{"-icrnl", &termios::c_iflag, ICRNL},
        stty{"-echoctl", &termios::c_lflag, ECHOCTL}}) {
    SCOPED_TRACE(s.nev);
    ASSERT_TRUE(menuig(t));
    kill(t.jatek_pid, SIGSTOP);
    int st = 0;
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    ASSERT_TRUE(WIFSTOPPED(st));
    termios uj_modok = t.elotte;
    if (s.mezo != nullptr) {
      ASSERT_NE(uj_modok.*s.mezo & s.bit, 0u) << "the bit is off already";
      uj_modok.*s.mezo &= ~s.bit;
      ASSERT_EQ(tcsetattr(t.slave, TCSANOW, &uj_modok), 0);
    }
    kill(t.jatek_pid, SIGCONT);
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    EXPECT_TRUE(modokra_var(t, kulcsmodra(uj_modok)));
    gepel(t, "nx");
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_TRUE(egyformak(modok(t), uj_modok));
    lezar(t);
  }
}

}  // namespace

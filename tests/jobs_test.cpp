#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/terminal_fixture.h"

namespace {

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

TEST_P(Jobs, KeyModeBeforeEveryKeyAndTheUsersModesAtTheEnd) {
  GetParam().lepesek(t);
  if (HasFatalFailure()) return;
  // Then the game answers a key at once, and ends as it should.
  vegig_jatszik(t);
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

}  // namespace

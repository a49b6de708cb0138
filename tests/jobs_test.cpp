// Job control on a pseudo-terminal under the stand-in shell: stops,
// continues and hand-overs of the terminal as shells, tmux and kill make
// them; key mode before every key and the user's modes at the end.
#include "harness/jobs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/terminal_fixture.h"

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

TEST_P(Jobs, KeyModeBeforeEveryKeyAndTheUsersModesAtTheEnd) {
  NEVTER_KELL(GetParam().ns);
  GetParam().lepesek(t);
  if (HasFatalFailure()) return;
  // Then the game answers a key at once, and ends as it should. The
  // wrapper of a sandbox may report a stop or a continue of its own first.
  EXPECT_TRUE(modokra_var(t, kulcsmodra(t.elotte)));
  t.latott.clear();
  gepel(t, "s");  // no Enter
  EXPECT_TRUE(megvarja(t, meghivas_es_menu()));
  gepel(t, "nx");
  int st = 0;
  do {
    ASSERT_TRUE(kovetkezo_allapot(t, st));
  } while (WIFCONTINUED(st) || WIFSTOPPED(st));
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
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t, {.mod = inditasmod::vezeto}));
                gepel(t, "\x1a");
                int st = 0;
                EXPECT_FALSE(kovetkezo_allapot(t, st, 300ms));  // never stopped
              }},
        // kill -STOP at a shell prompt, kill -CONT while the shell holds
        // the terminal with its line editor's modes, then fg.
        munka{"ContinuedInTheBackgroundThenFg",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t));
                kill(t.jatek_pid, SIGSTOP);
                valtozas(t, true, SIGSTOP);
                elvesz(t);
                ASSERT_TRUE(modokra_var(t, shellmodok(t.elotte)));
                kill(t.jatek_pid, SIGCONT);
                // It wants a key: it stops again.
                ujra_megall(t, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
                valtozas(t, false);
              }},
        // kill -STOP, which the game never sees; bash takes the terminal
        // with the user's modes, which differ from key mode only in the
        // local flags, and fg gives them back so.
        munka{"StoppedUnseenThenBashGivesTheUsersModes",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t));
                kill(t.jatek_pid, SIGSTOP);
                valtozas(t, true, SIGSTOP);
                elvesz_felhasznaloval(t);
                ASSERT_TRUE(modokra_var(t, t.elotte));
                visszaad(t);
                valtozas(t, false);
              }},
        // huszonegy &, then a later job (a higher process group) in the
        // foreground with modes of its own, and `bg`: the game is not in
        // the foreground, and takes nothing of that job's modes.
        munka{"ALaterJobInTheForegroundIsNotTheGame",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t, {.mod = inditasmod::hatter}));
                valtozas(t, true, SIGTTIN);
                kesobbi_indul(t);
                const termios modjai = kesobbi_modok(t.elotte);
                ASSERT_TRUE(modokra_var(t, modjai));
                kill(t.jatek_pid, SIGCONT);
                ujra_megall(t, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), modjai));
                kesobbi_vege(t);
                ASSERT_TRUE(modokra_var(t, shellmodok(t.elotte)));
                visszaad(t);
                valtozas(t, false);
              }},
        // huszonegy &, its first write held (Ctrl-S, a slow terminal),
        // then fg, which continues no job that runs: once the write goes
        // through, the check before the first key takes key mode.
        munka{"FgWhileItsFirstWriteIsHeld",
              [](probaterminal& t) {
                t = indit({.kimenet_tartva = true, .mod = inditasmod::hatter});
                ASSERT_TRUE(irasban_all(t.jatek_pid));
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                atadja(t);
                kimenet_indul(t);
                ASSERT_TRUE(megvarja(t, menu_utan()));
              }},
        // huszonegy &, then fg; then Ctrl-Z and fg, so both are live.
        munka{"StartedInTheBackgroundThenFg",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t, {.mod = inditasmod::hatter}));
                valtozas(t, true, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
                valtozas(t, false);
                ASSERT_TRUE(modokra_var(t, kulcsmodra(t.elotte)));
                gepel(t, "\x1a");
                valtozas(t, true, SIGTSTP);
                EXPECT_TRUE(egyformak(modok(t), t.elotte));
                visszaad(t);
                valtozas(t, false);
              }}),
    [](const auto& info) { return std::string(info.param.nev); });

// Ctrl-\ is live too for a game started in the background.
TEST_F(Terminal, QuitKeyLiveAfterABackgroundStart) {
  ASSERT_TRUE(menuig(t, {.mod = inditasmod::hatter}));
  valtozas(t, true, SIGTTIN);
  visszaad(t);
  valtozas(t, false);
  ASSERT_TRUE(modokra_var(t, kulcsmodra(t.elotte)));
  gepel(t, "\x1c");
  EXPECT_TRUE(igy_ert_veget(t, SIGQUIT));
}

}  // namespace

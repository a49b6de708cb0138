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

// The ways a job is stopped, continued and given the terminal by a shell,
// tmux or ssh, also inside a container or a sandbox. Whatever happens, key mode
// is on before a key is read, and the modes given back at the end are the
// user's, never the shell's.
struct munka {
  const char* nev;
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  void (*lepesek)(probaterminal& t);
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  nevter ns = nevter::nincs;  // the sandbox that the game runs in
};

void PrintTo(const munka& m, std::ostream* os) { *os << m.nev; }

struct Jobs : Terminal, testing::WithParamInterface<munka> {};

TEST_P(Jobs, KeyModeBeforeEveryKeyAndTheUsersModesAtTheEnd) {
  NEVTER_KELL(GetParam().ns);
  GetParam().lepesek(t);
  if (HasFatalFailure()) return;
  // Then the game answers a key at once, and ends as it should. The
  // wrapper of a sandbox may report a stop or a continue of its own first.
  EXPECT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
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
                t = indit({.mod = inditasmod::vezeto});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                gepel(t, "\x1a");
                int st = 0;
                EXPECT_FALSE(kovetkezo_allapot(t, st, 300ms));  // never stopped
              }},
        // kill -STOP at a shell prompt, kill -CONT while the shell holds
        // the terminal with its line editor's modes, then fg.
        munka{"ContinuedInTheBackgroundThenFg",
              [](probaterminal& t) {
                t = indit();
                ASSERT_TRUE(megvarja(t, menu_utan()));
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
                t = indit();
                ASSERT_TRUE(megvarja(t, menu_utan()));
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
                t = indit({.mod = inditasmod::hatter});
                ASSERT_TRUE(megvarja(t, menu_utan()));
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
        // huszonegy &, then fg; then Ctrl-Z and fg, so both are live.
        munka{"StartedInTheBackgroundThenFg",
              [](probaterminal& t) {
                t = indit({.mod = inditasmod::hatter});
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

// While the shell holds the terminal, PID 1 neither spins, nor reads, nor
// touches the modes; after `fg` the next key answers at once.
void hatterben_var(probaterminal& t) {
  const pid_t jatek_pid = jatek_folyamata(t);
  ASSERT_GT(jatek_pid, 0);
  const milliseconds elotte = processzorido(jatek_pid);
  gepel(t, "echo");  // typed at the shell's prompt
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_LT(processzorido(jatek_pid) - elotte, milliseconds(100))
      << "a busy loop";
  EXPECT_EQ(maradek(t), "echo");
  EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
  visszaad(t);
}

// The same in a PID namespace, as containers and sandboxes run the game:
// as PID 1, which cannot be stopped, and under bwrap, where the process
// groups read as 0.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, Jobs,
    testing::Values(
        // unshare -pf --mount-proc huszonegy &, then fg.
        munka{"Pid1StartedInTheBackground",
              [](probaterminal& t) {
                t = indit({.mod = inditasmod::hatter, .ns = nevter::unshare});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                hatterben_var(t);
              },
              nevter::unshare},
        // Ctrl-Z on PID 1 in the foreground: its wrapper stops, the shell
        // takes the terminal, and later gives it back with fg.
        munka{"Pid1CtrlZThenFg",
              [](probaterminal& t) {
                t = indit({.ns = nevter::unshare});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                gepel(t, "\x1a");
                valtozas(t, true, SIGTSTP);
                // It could not stop: key mode is back at once.
                ASSERT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
                elvesz(t);
                ASSERT_TRUE(modokra_var(t, shellmodok(t.elotte)));
                hatterben_var(t);
              },
              nevter::unshare},
        // unshare -pf --mount-proc huszonegy &, a job that runs, since PID
        // 1 cannot be stopped; bash's fg gives such a job the terminal
        // without a continue. PID 1 sees it within a second.
        munka{"Pid1GivenTheTerminalWithoutAContinue",
              [](probaterminal& t) {
                t = indit({.mod = inditasmod::hatter, .ns = nevter::unshare});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                atadja(t);
                ASSERT_TRUE(modokra_var(t, kulcsmod(t.elotte), 3000ms));
              },
              nevter::unshare},
        // docker run -it and Ctrl-Z: nothing could continue it, so it
        // goes on, in key mode.
        munka{"Pid1SessionLeaderCtrlZ",
              [](probaterminal& t) {
                t = indit({.mod = inditasmod::vezeto, .ns = nevter::unshare});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                gepel(t, "\x1a");
              },
              nevter::unshare},
        // bwrap --unshare-pid huszonegy &, then fg, as from zsh: the
        // modes at the start are the shell's, and are left alone.
        munka{"BwrapStartedInTheBackground",
              [](probaterminal& t) {
                t = indit({.mod = inditasmod::hatter, .ns = nevter::bwrap});
                ASSERT_TRUE(megvarja(t, menu_utan()));
                valtozas(t, true, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
              },
              nevter::bwrap}),
    [](const auto& info) { return std::string(info.param.nev); });

// Ctrl-\ is live too for a game started in the background.
TEST_F(Terminal, QuitKeyLiveAfterABackgroundStart) {
  t = indit({.mod = inditasmod::hatter});
  ASSERT_TRUE(megvarja(t, menu_utan()));
  valtozas(t, true, SIGTTIN);
  visszaad(t);
  valtozas(t, false);
  ASSERT_TRUE(modokra_var(t, kulcsmod(t.elotte)));
  gepel(t, "\x1c");
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  ASSERT_TRUE(WIFSIGNALED(st)) << st;
  EXPECT_EQ(WTERMSIG(st), SIGQUIT);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

}  // namespace

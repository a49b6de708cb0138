// The game as PID 1 of a PID namespace of its own (`docker run -it`,
// `unshare -pf`), whose default signal actions the system drops: every
// ending signal still ends it; and its jobs, and bwrap's, in the job-control
// cases of jobs_test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "harness/jobs.h"
#include "harness/process.h"
#include "harness/terminal_fixture.h"

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

struct Pid1Ends : Terminal, testing::WithParamInterface<jelzes> {};

// docker run -it: PID 1 and its terminal's session leader. The signal ends
// it at once, with the shell's status for it, and the modes given back.
TEST_P(Pid1Ends, AtOnceWithTheShellsStatusAndTheModesRestored) {
  NEVTER_KELL(nevter::unshare);
  const jelzes& v = GetParam();
  ASSERT_TRUE(menuig(t, {.mod = inditasmod::vezeto, .ns = nevter::unshare}));
  ASSERT_TRUE(kulcsmodra_var(t, true));
  if (v.gepelve != nullptr) {
    gepel(t, v.gepelve);
  } else {
    const pid_t jatek_pid = jatek_folyamata(t);
    ASSERT_GT(jatek_pid, 0);
    kill(jatek_pid, v.jel);
  }
  EXPECT_TRUE(igy_ert_veget(t, 128 + v.jel, true, milliseconds(1000)));
}

INSTANTIATE_TEST_SUITE_P(Pid1Ends, Pid1Ends,
                         testing::Values(jelzes{"Term", SIGTERM, nullptr},
                                         jelzes{"Hup", SIGHUP, nullptr},
                                         jelzes{"Quit", SIGQUIT, nullptr},
                                         jelzes{"Alarm", SIGALRM, nullptr},
                                         jelzes{"CtrlC", SIGINT, "\x03"},
                                         jelzes{"QuitKey", SIGQUIT, "\x1c"}),
                         [](const auto& info) {
                           return std::string(info.param.nev);
                         });

// unshare -pf huszonegy &, given the terminal with no continue and ended
// by Ctrl-C while it waits to see that: it never read the modes, and
// leaves them as the shell handed them over.
TEST_F(Terminal, Pid1EndedBeforeItsFirstTakeLeavesTheModes) {
  NEVTER_KELL(nevter::unshare);
  ASSERT_TRUE(menuig(t, {.mod = inditasmod::hatter, .ns = nevter::unshare}));
  atadja(t);
  gepel(t, "\x03");
  EXPECT_TRUE(igy_ert_veget(t, 128 + SIGINT, true, milliseconds(1000)));
}

// docker run -i, or `sleep 30 | unshare -pf huszonegy`: no terminal, and
// the signal ends it all the same.
TEST(Pid1Piped, SigtermEndsItAtOnce) {
  NEVTER_KELL(nevter::unshare);
  int be[2];
  int ki[2];
  ASSERT_EQ(pipe(be), 0);
  ASSERT_EQ(pipe(ki), 0);
  const std::vector<std::string> env = kornyezet({"LC_ALL=hu_HU.ISO-8859-2"});
  std::vector<char*> envp = c_tomb(env);
  const std::vector<std::string> parancs =
      nevterben(nevter::unshare, false, jatekfajl());
  std::vector<char*> argv = c_tomb(parancs);
  const pid_t burok = fork();
  if (burok == 0) {
    dup2(be[0], 0);
    dup2(ki[1], 1);
    orokolt_zar();
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(be[0]);
  close(ki[1]);
  std::string latott;  // the menu: it waits for a key now
  char buf[4096];
  while (latott.find(cp1250(menuszoveg)) == std::string::npos) {
    ASSERT_TRUE(olvashato(ki[0], std::chrono::seconds(3)));
    const ssize_t n = read(ki[0], buf, sizeof buf);
    ASSERT_GT(n, 0);
    latott.append(buf, static_cast<std::size_t>(n));
  }
  const pid_t jatek_pid = gyereke(burok);
  ASSERT_GT(jatek_pid, 0);
  kill(jatek_pid, SIGTERM);
  // Its output closes when it ends.
  if (!olvashato(ki[0], std::chrono::seconds(1))) {
    ADD_FAILURE() << "still running";
    kill(jatek_pid, SIGKILL);
  }
  int st = 0;
  ASSERT_EQ(waitpid(burok, &st, 0), burok);
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(WEXITSTATUS(st), 128 + SIGTERM);
  close(be[1]);
  close(ki[0]);
}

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
                ASSERT_TRUE(menuig(
                    t, {.mod = inditasmod::hatter, .ns = nevter::unshare}));
                hatterben_var(t);
              },
              nevter::unshare},
        // Ctrl-Z on PID 1 in the foreground: its wrapper stops, the shell
        // takes the terminal, and later gives it back with fg.
        munka{"Pid1CtrlZThenFg",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(t, {.ns = nevter::unshare}));
                gepel(t, "\x1a");
                valtozas(t, true, SIGTSTP);
                // It could not stop: key mode is back at once.
                ASSERT_TRUE(modokra_var(t, kulcsmodra(t.elotte)));
                elvesz(t);
                ASSERT_TRUE(modokra_var(t, shellmodok(t.elotte)));
                hatterben_var(t);
              },
              nevter::unshare},
        // unshare -pf --mount-proc huszonegy &, a job that runs, since PID
        // 1 cannot be stopped; bash's fg gives such a job the terminal
        // without a continue. PID 1 sees it within a second: handed over
        // as its wait begins, after the menu, it takes key mode within one
        // and a half, which a wait of two would miss every time.
        munka{"Pid1GivenTheTerminalWithoutAContinue",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(
                    t, {.mod = inditasmod::hatter, .ns = nevter::unshare}));
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                atadja(t);
                ASSERT_TRUE(modokra_var(t, kulcsmodra(t.elotte), 1500ms));
              },
              nevter::unshare},
        // docker run -it and Ctrl-Z: nothing could continue it, so it
        // goes on, in key mode.
        munka{"Pid1SessionLeaderCtrlZ",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(
                    t, {.mod = inditasmod::vezeto, .ns = nevter::unshare}));
                gepel(t, "\x1a");
              },
              nevter::unshare},
        // bwrap --unshare-pid huszonegy &, then fg, as from zsh: the
        // modes at the start are the shell's, and are left alone.
        munka{"BwrapStartedInTheBackground",
              [](probaterminal& t) {
                ASSERT_TRUE(menuig(
                    t, {.mod = inditasmod::hatter, .ns = nevter::bwrap}));
                valtozas(t, true, SIGTTIN);
                EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
                visszaad(t);
              },
              nevter::bwrap}),
    [](const auto& info) { return std::string(info.param.nev); });

}  // namespace

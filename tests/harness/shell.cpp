// The stand-in shell: a session leader that runs the game as a job and
// takes the terminal from it or gives it back on the test's word.
#include "shell.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "process.h"
#include "pty.h"

namespace {

// The write end of the pipe on which SIGCHLD wakes the shell's loop: a
// change of the job's state is an event that poll sees with the test's.
int gyerek_jelzo = -1;

void gyerek_jelzes(int) {
  const int hiba = errno;
  const char c = 'c';
  [[maybe_unused]] const ssize_t n = write(gyerek_jelzo, &c, 1);
  errno = hiba;
}

void teljes_ir(int fd, const void* p, std::size_t n) {
  if (write(fd, p, n) != static_cast<ssize_t>(n)) _exit(126);
}

// The job: its session or process group as the start mode says, the
// signals as a shell leaves them, the terminal (or the pipe) as its
// standard descriptors, then the game. Async-signal-safe.
[[noreturn]] void munkat_indit(int slave, int ki, char* const* argv,
                               char* const* envp, const beallitas& b) {
  const bool vezeto = b.mod == inditasmod::vezeto;
  if (vezeto && b.ns == nevter::nincs) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
  } else if (b.mod == inditasmod::idegen) {
    setsid();  // no controlling terminal: the slave is only standard input
  } else if (!vezeto) {
    setpgid(0, 0);
    if (b.mod == inditasmod::eloterben) tcsetpgrp(slave, getpid());
  }
  for (const int jel : {SIGTTOU, SIGHUP, SIGPIPE}) signal(jel, SIG_DFL);
  if (b.sighup_ignored) signal(SIGHUP, SIG_IGN);
  if (b.sigttin_ignored) signal(SIGTTIN, SIG_IGN);
  dup2(slave, 0);
  dup2(ki >= 0 ? ki : slave, 1);
  dup2(slave, 2);
  // The flag belongs to the open file description: the test's `slave`
  // shares it, and so can see whether the game left it alone.
  if (b.nem_blokkolo) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
  orokolt_zar();
  const rlimit mag_nelkul = {0, 0};
  setrlimit(RLIMIT_CORE, &mag_nelkul);  // SIGQUIT leaves no core file
  execve(argv[0], argv, envp);
  _exit(127);
}

// What the stand-in shell keeps between the test's words.
struct shell_allapot {
  int slave = -1;
  pid_t munkacsoport = -1;  // the job's process group
  termios felhasznalo{};    // the user's modes, as the terminal had them
  termios sajat{};          // the line editor's modes
  termios munkae{};         // the job's modes, to give back on `fg`
  pid_t kesobbi = -1;       // a later job, while it runs
};

void vegrehajt(shell_allapot& a, szo s) {
  switch (s) {
    case szo::elvetel:
      tcgetattr(a.slave, &a.munkae);
      tcsetpgrp(a.slave, getpgrp());
      tcsetattr(a.slave, TCSADRAIN, &a.sajat);
      break;
    case szo::elvetel_felhasznaloval:
      a.munkae = a.felhasznalo;
      tcsetpgrp(a.slave, getpgrp());
      tcsetattr(a.slave, TCSADRAIN, &a.felhasznalo);
      break;
    case szo::visszaadas:
    case szo::atadas:
      // A job that runs may be held in a write whose output does not flow
      // (Ctrl-S): the modes are set at once, since a drain would wait for
      // it. bash's fg of such a job only hands over the terminal, with the
      // user's modes that readline put back before it ran the command.
      tcsetattr(a.slave, s == szo::atadas ? TCSANOW : TCSADRAIN, &a.munkae);
      tcsetpgrp(a.slave, a.munkacsoport);
      if (s == szo::visszaadas) kill(-a.munkacsoport, SIGCONT);
      break;
    case szo::kesobbi_indulas: {
      a.kesobbi = fork();
      if (a.kesobbi == 0) {
        setpgid(0, 0);
        pause();
        _exit(0);
      }
      setpgid(a.kesobbi, a.kesobbi);
      tcsetpgrp(a.slave, a.kesobbi);
      const termios modjai = kesobbi_modok(a.felhasznalo);
      tcsetattr(a.slave, TCSADRAIN, &modjai);
      break;
    }
    case szo::kesobbi_vegzodes:
      if (a.kesobbi <= 0) break;
      kill(a.kesobbi, SIGKILL);
      waitpid(a.kesobbi, nullptr, 0);
      a.kesobbi = -1;
      tcsetpgrp(a.slave, getpgrp());
      tcsetattr(a.slave, TCSADRAIN, &a.sajat);
      break;
  }
}

}  // namespace

[[noreturn]] void shell(int slave, int hir, int par, int ki, char* const* argv,
                        char* const* envp, const beallitas& b) {
  setsid();
  const bool vezeto = b.mod == inditasmod::vezeto;
  if (!vezeto) ioctl(slave, TIOCSCTTY, 0);
  signal(SIGTTOU, SIG_IGN);  // to hand the terminal to the game
  signal(SIGHUP, SIG_IGN);   // to outlive a hang-up and report it
  int jelzo[2];
  if (pipe2(jelzo, O_CLOEXEC | O_NONBLOCK) != 0) _exit(126);
  gyerek_jelzo = jelzo[1];
  struct sigaction gyerekjel {};
  gyerekjel.sa_handler = gyerek_jelzes;
  sigemptyset(&gyerekjel.sa_mask);
  gyerekjel.sa_flags = SA_RESTART;
  sigaction(SIGCHLD, &gyerekjel, nullptr);
  shell_allapot a;
  a.slave = slave;
  tcgetattr(slave, &a.felhasznalo);
  a.munkae = a.felhasznalo;
  a.sajat = shellmodok(a.felhasznalo);
  if (b.mod == inditasmod::hatter) tcsetattr(slave, TCSADRAIN, &a.sajat);
  const pid_t jatek_pid = fork();
  if (jatek_pid == 0) munkat_indit(slave, ki, argv, envp, b);
  a.munkacsoport = jatek_pid;
  if (!vezeto && b.mod != inditasmod::idegen) setpgid(jatek_pid, jatek_pid);
  if (b.mod == inditasmod::eloterben) tcsetpgrp(slave, jatek_pid);
  teljes_ir(hir, &jatek_pid, sizeof jatek_pid);
  for (;;) {
    // The job's changes are asked for after every wake-up: one SIGCHLD may
    // stand for several, and one may have come before the first poll.
    for (;;) {
      int st = 0;
      const pid_t r = waitpid(jatek_pid, &st, WNOHANG | WUNTRACED | WCONTINUED);
      if (r == 0) break;
      if (r != jatek_pid) _exit(1);
      teljes_ir(hir, &st, sizeof st);
      if (WIFEXITED(st) || WIFSIGNALED(st)) _exit(0);
    }
    pollfd p[2] = {{par, POLLIN, 0}, {jelzo[0], POLLIN, 0}};  // par < 0: unused
    if (poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    char c = 0;
    if (p[0].revents != 0) {
      if (read(par, &c, 1) == 1) {
        vegrehajt(a, static_cast<szo>(c));
      } else {
        par = -1;
      }
    }
    if (p[1].revents != 0) {
      while (read(jelzo[0], &c, 1) == 1) {
      }
    }
  }
}

termios kulcsmodra(const termios& m) {
  termios k = m;
  k.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  k.c_cc[VMIN] = 1;
  k.c_cc[VTIME] = 0;
  return k;
}

termios shellmodok(const termios& felhasznalo) {
  termios m = kulcsmodra(felhasznalo);
  m.c_iflag |= INLCR;
  m.c_cc[VSUSP] = _POSIX_VDISABLE;
  m.c_cc[VQUIT] = _POSIX_VDISABLE;
  m.c_cc[VLNEXT] = _POSIX_VDISABLE;
  return m;
}

termios kesobbi_modok(const termios& felhasznalo) {
  termios m = felhasznalo;
  m.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  m.c_cc[VMIN] = 1;
  m.c_cc[VTIME] = 0;
  return m;
}

// The stand-in shell: a session leader that runs the game as a job and
// takes the terminal from it or gives it back on the test's word.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "process.h"
#include "pty.h"

namespace {

void teljes_ir(int fd, const void* p, std::size_t n) {
  if (write(fd, p, n) != static_cast<ssize_t>(n)) _exit(126);
}

// The stand-in shell. Only async-signal-safe calls from here on.
[[noreturn]] void shell(int slave, int hir, int par, int ki, char* const* envp,
                        const beallitas& b) {
  setsid();
  const bool vezeto = b.mod == inditasmod::vezeto;
  if (!vezeto) ioctl(slave, TIOCSCTTY, 0);
  signal(SIGTTOU, SIG_IGN);  // to hand the terminal to the game
  signal(SIGHUP, SIG_IGN);   // to outlive a hang-up and report it
  termios felhasznalo;
  tcgetattr(slave, &felhasznalo);
  termios munka = felhasznalo;  // the job's modes, to give back on `fg`
  const termios sajat = shellmodok(felhasznalo);
  if (b.mod == inditasmod::hatter) tcsetattr(slave, TCSADRAIN, &sajat);
  const pid_t jatek_pid = fork();
  if (jatek_pid == 0) {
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
    for (int fd = 3; fd < 64; ++fd) close(fd);
    const rlimit nincs = {0, 0};
    setrlimit(RLIMIT_CORE, &nincs);  // SIGQUIT leaves no core file
    const char* const egyedul[] = {jatekfajl(), nullptr};
    // Nothing of a namespace outlives its wrapper, should a case fail and
    // the test end the wrapper: unshare kills its child, bwrap its sandbox.
    const char* const pid1[] = {
        "/usr/bin/unshare", "--pid",     "--fork", "--mount-proc",
        "--kill-child",     jatekfajl(), nullptr};
    // setsid -c makes the game its terminal's session leader inside.
    const char* const pid1_vezeto[] = {
        "/usr/bin/unshare", "--pid",        "--fork",
        "--mount-proc",     "--kill-child", "/usr/bin/setsid",
        "--ctty",           jatekfajl(),    nullptr};
    const char* const homokozo[] = {"/usr/bin/bwrap",
                                    "--dev-bind",
                                    "/",
                                    "/",
                                    "--unshare-pid",
                                    "--die-with-parent",
                                    "--proc",
                                    "/proc",
                                    jatekfajl(),
                                    nullptr};
    const char* const* argv = b.ns == nevter::bwrap   ? homokozo
                              : b.ns == nevter::nincs ? egyedul
                              : vezeto                ? pid1_vezeto
                                                      : pid1;
    execve(argv[0], const_cast<char* const*>(argv), envp);
    _exit(127);
  }
  if (!vezeto && b.mod != inditasmod::idegen) setpgid(jatek_pid, jatek_pid);
  if (b.mod == inditasmod::eloterben) tcsetpgrp(slave, jatek_pid);
  teljes_ir(hir, &jatek_pid, sizeof jatek_pid);
  pid_t kesobbi = -1;  // a later job, while it runs
  for (;;) {
    pollfd p = {par, POLLIN, 0};
    if (par >= 0 && poll(&p, 1, 5) > 0) {
      char c = 0;
      if (read(par, &c, 1) != 1) {
        par = -1;
      } else if (c == 'h') {  // the shell takes the terminal
        tcgetattr(slave, &munka);
        tcsetpgrp(slave, getpgrp());
        tcsetattr(slave, TCSADRAIN, &sajat);
      } else if (c == 'u') {  // the same, as bash does it
        munka = felhasznalo;
        tcsetpgrp(slave, getpgrp());
        tcsetattr(slave, TCSADRAIN, &felhasznalo);
      } else if (c == 'f' || c == 'g') {  // `fg`, with SIGCONT or without
        tcsetattr(slave, TCSADRAIN, &munka);
        tcsetpgrp(slave, jatek_pid);
        if (c == 'f') kill(-jatek_pid, SIGCONT);
      } else if (c == 'l') {  // a later job in the foreground
        kesobbi = fork();
        if (kesobbi == 0) {
          setpgid(0, 0);
          pause();
          _exit(0);
        }
        setpgid(kesobbi, kesobbi);
        tcsetpgrp(slave, kesobbi);
        const termios modjai = kesobbi_modok(felhasznalo);
        tcsetattr(slave, TCSADRAIN, &modjai);
      } else if (c == 'e' && kesobbi > 0) {  // it ends: the shell's again
        kill(kesobbi, SIGKILL);
        waitpid(kesobbi, nullptr, 0);
        kesobbi = -1;
        tcsetpgrp(slave, getpgrp());
        tcsetattr(slave, TCSADRAIN, &sajat);
      }
    } else if (par < 0) {
      usleep(5000);
    }
    int st = 0;
    const pid_t r = waitpid(jatek_pid, &st, WNOHANG | WUNTRACED | WCONTINUED);
    if (r == 0) continue;
    if (r != jatek_pid) _exit(1);
    teljes_ir(hir, &st, sizeof st);
    if (WIFEXITED(st) || WIFSIGNALED(st)) _exit(0);
  }
}

}  // namespace

termios shellmodok(const termios& felhasznalo) {
  termios m = felhasznalo;
  m.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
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

probaterminal indit(const beallitas& b) {
  probaterminal t;
  const bool csobe = b.csobe;
  if (openpty(&t.master, &t.slave, nullptr, nullptr, nullptr) != 0) {
    std::abort();
  }
  if (b.eof_nelkul) {
    termios m;
    tcgetattr(t.slave, &m);
    m.c_cc[VEOF] = _POSIX_VDISABLE;
    tcsetattr(t.slave, TCSANOW, &m);
  }
  tcgetattr(t.slave, &t.elotte);
  int hir[2];
  int par[2];
  int ki[2] = {-1, -1};
  if (pipe(hir) != 0 || pipe(par) != 0 || (csobe && pipe(ki) != 0)) {
    std::abort();
  }
  std::vector<std::string> sajat_env = b.env;
  if (b.locale != nullptr)
    sajat_env.push_back(std::string("LC_ALL=") + b.locale);
  const std::vector<std::string> env = kornyezet(sajat_env);
  std::vector<char*> envp = envp_tomb(env);
  t.shell_pid = fork();
  if (t.shell_pid == 0) {
    close(t.master);
    close(hir[0]);
    close(par[1]);
    if (csobe) close(ki[0]);  // the test is the only reader
    shell(t.slave, hir[1], par[0], ki[1], envp.data(), b);
  }
  close(hir[1]);
  close(par[0]);
  t.parancs = par[1];
  if (csobe) close(ki[1]);
  t.cso = ki[0];
  t.ns = b.ns;
  t.hirek = hir[0];
  if (!olvashato(t.hirek, std::chrono::seconds(3)) ||
      read(t.hirek, &t.jatek_pid, sizeof t.jatek_pid) != sizeof t.jatek_pid) {
    std::abort();
  }
  return t;
}

namespace {

void mondja(probaterminal& t, char c) {
  if (write(t.parancs, &c, 1) != 1) std::abort();
}

}  // namespace

void elvesz(probaterminal& t) { mondja(t, 'h'); }

void visszaad(probaterminal& t) { mondja(t, 'f'); }

void atadja(probaterminal& t) { mondja(t, 'g'); }

void elvesz_felhasznaloval(probaterminal& t) { mondja(t, 'u'); }

void kesobbi_indul(probaterminal& t) { mondja(t, 'l'); }

void kesobbi_vege(probaterminal& t) { mondja(t, 'e'); }

void lezar(probaterminal& t) {
  if (t.jatek_pid > 0 && !t.veget_ert) kill(t.jatek_pid, SIGKILL);
  if (t.shell_pid > 0) waitpid(t.shell_pid, nullptr, 0);
  for (const int fd : {t.master, t.slave, t.hirek, t.parancs, t.cso}) {
    if (fd >= 0) close(fd);
  }
  t = probaterminal{};
}

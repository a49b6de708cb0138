/*
 * Puts the game on a pseudo-terminal as the foreground job of a small session leader, so that a
 * test can type keys, read the screen and follow stops and ends. indit forks the shell, which
 * forks the game and sends down one pipe first the game's pid, then each wait status. indit must
 * therefore read the pid before allapot reads any status. Screen text collects in latott, where
 * megvarja looks for it.
 */
#include "pty.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "process.h"

namespace {

// A record this small enters a pipe whole, so the reader never has to join pieces.
void teljes_ir(int fd, const void* p, std::size_t n) {
  if (write(fd, p, n) != static_cast<ssize_t>(n)) _exit(126);
}

// The stand-in shell. Only async-signal-safe calls from here on.
[[noreturn]] void shell(int slave, int hir, int ki, const char* lc,
                        bool hup_ign) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  signal(SIGTTOU, SIG_IGN);  // to hand the terminal to the game
  signal(SIGHUP, SIG_IGN);   // to outlive a hang-up and report it
  const pid_t jatek = fork();
  if (jatek == 0) {
    // Parent and child both set the group and the foreground, so neither depends on which runs
    // first. SIGTTOU is still ignored here, as inherited; with its default action, tcsetpgrp from
    // a background group would stop the child. The signals are therefore reset only afterwards.
    setpgid(0, 0);
    tcsetpgrp(slave, getpid());
    for (const int jel : {SIGTTOU, SIGHUP, SIGPIPE}) signal(jel, SIG_DFL);
    if (hup_ign) signal(SIGHUP, SIG_IGN);
    dup2(slave, 0);
    dup2(ki >= 0 ? ki : slave, 1);
    dup2(slave, 2);
    for (int fd = 3; fd < 64; ++fd) close(fd);
    const rlimit nincs = {0, 0};
    setrlimit(RLIMIT_CORE, &nincs);  // SIGQUIT leaves no core file
    const char* const argv[] = {jatekfajl(), nullptr};
    const char* const envp[] = {lc, "PATH=/usr/bin:/bin", nullptr};
    execve(jatekfajl(), const_cast<char* const*>(argv),
           const_cast<char* const*>(envp));
    _exit(127);
  }
  setpgid(jatek, jatek);
  tcsetpgrp(slave, jatek);
  teljes_ir(hir, &jatek, sizeof jatek);
  for (;;) {
    int st = 0;
    if (waitpid(jatek, &st, WUNTRACED | WCONTINUED) != jatek) _exit(1);
    teljes_ir(hir, &st, sizeof st);
    // A stop or a continue keeps the loop going; only an end of the game lets the shell leave.
    if (WIFEXITED(st) || WIFSIGNALED(st)) _exit(0);
  }
}

// Also true at a hang-up or the end of a pipe, so callers must still check what read returns.
bool olvashato(int fd, std::chrono::milliseconds limit) {
  pollfd p = {fd, POLLIN, 0};
  return poll(&p, 1, static_cast<int>(limit.count())) > 0;
}

// Reads what is there, less the \r that output processing adds.
bool beolvas(terminal& t) {
  char buf[4096];
  const ssize_t n = read(t.master, buf, sizeof buf);
  if (n <= 0) return false;
  for (ssize_t k = 0; k < n; ++k) {
    if (buf[k] != '\r') t.latott.push_back(buf[k]);
  }
  return true;
}

}  // namespace

terminal indit(const char* locale, bool sighup_ignored, bool csobe) {
  terminal t;
  if (openpty(&t.master, &t.slave, nullptr, nullptr, nullptr) != 0) {
    std::abort();
  }
  // Taken before the fork, so these are the modes the game has not yet touched.
  tcgetattr(t.slave, &t.elotte);
  int hir[2];
  int ki[2] = {-1, -1};
  if (pipe(hir) != 0 || (csobe && pipe(ki) != 0)) std::abort();
  const std::string lc = std::string("LC_ALL=") + locale;
  t.shell = fork();
  if (t.shell == 0) {
    close(t.master);
    close(hir[0]);
    if (csobe) close(ki[0]);  // the test is the only reader
    shell(t.slave, hir[1], ki[1], lc.c_str(), sighup_ignored);
  }
  // With this copy closed, the shell's death shows up as the end of the pipe instead of a wait
  // until the limit.
  close(hir[1]);
  if (csobe) close(ki[1]);
  t.cso = ki[0];
  t.hirek = hir[0];
  if (!olvashato(t.hirek, std::chrono::seconds(3)) ||
      read(t.hirek, &t.jatek, sizeof t.jatek) != sizeof t.jatek) {
    std::abort();
  }
  return t;
}

bool megvarja(terminal& t, const std::string& szoveg,
              std::chrono::milliseconds limit) {
  const auto hatarido = std::chrono::steady_clock::now() + limit;
  // The search covers all text gathered so far and removes none, so text that has already arrived
  // matches at once.
  while (t.latott.find(szoveg) == std::string::npos) {
    const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
        hatarido - std::chrono::steady_clock::now());
    if (hatra.count() <= 0 || !olvashato(t.master, hatra) || !beolvas(t)) {
      return false;
    }
  }
  return true;
}

void gepel(terminal& t, const std::string& bajtok) {
  if (write(t.master, bajtok.data(), bajtok.size()) !=
      static_cast<ssize_t>(bajtok.size())) {
    std::abort();
  }
}

bool allapot(terminal& t, int& status, std::chrono::milliseconds limit) {
  if (!olvashato(t.hirek, limit) ||
      read(t.hirek, &status, sizeof status) != sizeof status) {
    return false;
  }
  if (WIFEXITED(status) || WIFSIGNALED(status)) {
    // Tells lezar not to signal a pid that the shell has already reaped and the system may reuse.
    t.vege = true;
    // What the game wrote last is still in the terminal: take it too.
    while (t.master >= 0 &&
           olvashato(t.master, std::chrono::milliseconds(50)) && beolvas(t)) {
    }
  }
  return true;
}

termios modok(const terminal& t) {
  termios m{};
  tcgetattr(t.slave, &m);
  return m;
}

bool egyformak(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

void lezar(terminal& t) {
  // SIGKILL ends even a stopped game; the shell then sees the end and exits, which lets the
  // waitpid below return. A pid of zero or less must not reach kill, where it would mean a group
  // of processes.
  if (t.jatek > 0 && !t.vege) kill(t.jatek, SIGKILL);
  if (t.shell > 0) waitpid(t.shell, nullptr, 0);
  for (const int fd : {t.master, t.slave, t.hirek, t.cso}) {
    if (fd >= 0) close(fd);
  }
  t = terminal{};
}

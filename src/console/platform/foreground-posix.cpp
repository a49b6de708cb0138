// Whether the game owns its terminal. Inside a PID namespace (bwrap,
// unshare, a container) the process groups of the parent namespace read
// as 0, ours and the terminal's foreground group alike, so their numbers
// decide only where both can be seen. Otherwise the terminal is asked: a
// read of no bytes, with SIGTTIN blocked, fails with EIO in the background
// and reads nothing either way.
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "terminal-posix.h"

bool terminal_foreground() {
  const int hiba = errno;
  const pid_t csoport = tcgetpgrp(STDIN_FILENO);
  const pid_t sajat = getpgrp();
  // A terminal that is not the controlling one has no foreground: ours.
  if (csoport < 0) return true;
  if (csoport > 0 && sajat > 0) return csoport == sajat;
  sigset_t ttin;
  sigset_t regi;
  sigemptyset(&ttin);
  sigaddset(&ttin, SIGTTIN);
  sigprocmask(SIG_BLOCK, &ttin, &regi);
  char c = 0;
  const bool hatter = read(STDIN_FILENO, &c, 0) < 0 && errno == EIO;
  sigprocmask(SIG_SETMASK, &regi, nullptr);
  errno = hiba;
  return !hatter;
}

namespace {

// Read once, before main, so that a key read asks no system call for it.
const bool egyes = getpid() == 1;

}  // namespace

bool terminal_pid1() { return egyes; }

// PID 1 cannot be stopped, so a read in the background would only come
// back at once, again and again. It waits here instead, for the continue
// that `fg` sends with the terminal; a shell that gives the terminal
// without one is seen within a second.
void terminal_wait_foreground(const sigset_t& varva) {
  while (!terminal_foreground()) {
    timespec masodperc = {1, 0};
    pselect(0, nullptr, nullptr, nullptr, &masodperc, &varva);
  }
}

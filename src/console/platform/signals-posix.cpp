// The signals that end, stop and continue the game. Every handler does
// only async-signal-safe work and keeps errno as it found it.
//
// PID 1 of a PID namespace is the exception to the defaults: the system
// drops a signal whose action is the default, also one that the process
// raises itself. So an ending signal whose default did not end the game
// ends it with the shell's status for it, 128 plus its number; and the
// stops of job control, which cannot stop it, are caught instead, so that
// a read or a mode change in the background fails (EINTR) rather than
// restarting for ever.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <initializer_list>

#include "terminal-posix.h"
#include "terminal.h"

namespace {

void kezel(int jel, void (*kezelo)(int), bool ujra = true) {
  struct sigaction uj {};
  uj.sa_handler = kezelo;
  sigemptyset(&uj.sa_mask);
  uj.sa_flags = ujra ? SA_RESTART : 0;  // a key read goes on after it
  sigaction(jel, &uj, nullptr);
}

// Takes the signal's default action now. The signal is blocked while its
// handler runs, so it is unblocked first; raise then acts at once.
void alapon(int jel) {
  kezel(jel, SIG_DFL);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, jel);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
  raise(jel);
}

// Ends the process by the signal, so that the parent sees which one. As
// PID 1 a reader gone is left to the failing write, which ends the game
// with status 1, as with SIGPIPE ignored.
void halalos(int jel) {
  const int hiba = errno;
  terminal_restore();
  alapon(jel);
  if (jel != SIGPIPE) _exit(128 + jel);
  errno = hiba;  // the failing write reads it
}

// Ctrl-Z: the terminal back to the user, then stop for real. The system
// discards the stop where no shell could continue the game (its process
// group is orphaned, as under `tmux new-session huszonegy`, or it is PID
// 1): then key mode comes back here, at once.
void megallas(int jel) {
  const int hiba = errno;
  terminal_give_back();
  alapon(jel);
  kezel(jel, megallas);
  terminal_take();
  errno = hiba;
}

// Continued, after our own stop or after one we never saw (SIGSTOP).
void folytatodik(int) {
  const int hiba = errno;
  terminal_refresh();
  errno = hiba;
}

// SIGTTIN and SIGTTOU as PID 1: the call that brought it fails instead.
void hatterben(int) {}

void elkap(int jel, void (*kezelo)(int), bool ujra = true) {
  struct sigaction regi {};
  sigaction(jel, nullptr, &regi);
  if (regi.sa_handler == SIG_IGN) return;  // ignored (nohup): stays so
  kezel(jel, kezelo, ujra);
}

}  // namespace

void terminal_signals(bool terminalon) {
  // Every signal whose default ends the process, by the user's key, a
  // limit or another process, but not by a fault of its own; SIGQUIT,
  // SIGXCPU and SIGXFSZ dump core by default, and still do once the modes
  // are back. SIGPIPE too, for a terminal game whose output goes to a
  // reader that has gone.
  for (const int jel :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
        SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF}) {
    elkap(jel, halalos);
  }
  if (!terminalon) return;
  elkap(SIGTSTP, megallas);
  elkap(SIGCONT, folytatodik);
  if (terminal_pid1()) {
    elkap(SIGTTIN, hatterben, false);
    elkap(SIGTTOU, hatterben, false);
  }
}

// Key mode on a POSIX terminal. Only ICANON and ECHO are changed: output
// processing and the signal keys stay as the user has them. The modes found
// are given back on every way out: a return from main or exit (atexit), an
// uncaught exception (terminate handler), and the signals that end or stop
// the process (handlers that do only async-signal-safe work).
//
// The modes are the user's only when read while the game is in the
// foreground: in the background the terminal belongs to the shell, whose
// line editor has modes of its own. So the modes are neither read nor set
// there; key mode is taken (again) once the game is in the foreground, at
// the latest before the next key is read.
#include "console/terminal-posix.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>

#include "console/terminal.h"

namespace {

termios eredeti;                        // the modes as the user had them
termios kulcs;                          // our key mode
volatile sig_atomic_t van_eredeti = 0;  // `eredeti` has been read
volatile sig_atomic_t bekapcsolva = 0;  // key mode is in force now
volatile sig_atomic_t aktiv = 0;  // between the start and the final restore

// Field by field: the struct may hold padding that memcmp would compare.
bool azonos(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

// Whether the game's process group owns the terminal. A terminal that is
// not the controlling one has no foreground: it is ours.
bool elol() {
  const pid_t csoport = tcgetpgrp(STDIN_FILENO);
  return csoport < 0 || csoport == getpgrp();
}

// Key mode on, from the user's modes read now, in the foreground only.
// Our own key mode still in force means nobody changed the modes.
void atvesz() {
  if (aktiv == 0 || bekapcsolva != 0 || !elol()) return;
  termios most;
  if (tcgetattr(STDIN_FILENO, &most) != 0) return;
  if (van_eredeti == 0 || !azonos(most, kulcs)) {
    eredeti = most;
    van_eredeti = 1;
  }
  kulcs = eredeti;
  kulcs.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  kulcs.c_cc[VMIN] = 1;
  kulcs.c_cc[VTIME] = 0;
  // TCSADRAIN, not TCSAFLUSH: keys typed ahead are kept.
  if (tcsetattr(STDIN_FILENO, TCSADRAIN, &kulcs) == 0) bekapcsolva = 1;
}

void visszaad() {
  if (bekapcsolva == 0) return;
  bekapcsolva = 0;
  if (elol()) tcsetattr(STDIN_FILENO, TCSADRAIN, &eredeti);
}

void kezel(int jel, void (*kezelo)(int)) {
  struct sigaction uj {};
  uj.sa_handler = kezelo;
  sigemptyset(&uj.sa_mask);
  uj.sa_flags = SA_RESTART;  // a key read goes on after the handler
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

// Ends the process by the signal, so that the parent sees which one.
void halalos(int jel) {
  terminal_restore();
  alapon(jel);
}

// Ctrl-Z: the terminal back to the user, then stop for real. The system
// discards the stop where no shell could continue the game (its process
// group is orphaned, as under `tmux new-session huszonegy`): then key mode
// comes back here, at once.
void megallas(int jel) {
  const int hiba = errno;
  visszaad();
  alapon(jel);
  kezel(jel, megallas);
  atvesz();
  errno = hiba;
}

// Whether our key mode is in force: nobody changed the modes meanwhile.
bool kulcsmodban() {
  termios most;
  return bekapcsolva != 0 && tcgetattr(STDIN_FILENO, &most) == 0 &&
         azonos(most, kulcs);
}

// Continued, after our own stop or after one we never saw (SIGSTOP). In
// the foreground the user may have changed the modes meanwhile, so they are
// read again; in the background they are the shell's, and wait.
void folytatas(int) {
  const int hiba = errno;
  if (aktiv != 0) {
    if (!elol() || !kulcsmodban()) bekapcsolva = 0;
    atvesz();
  }
  errno = hiba;
}

void elkap(int jel, void (*kezelo)(int)) {
  struct sigaction regi {};
  sigaction(jel, nullptr, &regi);
  if (regi.sa_handler == SIG_IGN) return;  // ignored (nohup): stays so
  kezel(jel, kezelo);
}

// An uncaught exception: abort, as the default handler would, but with
// the terminal given back first.
void befejez() {
  terminal_restore();
  std::abort();
}

}  // namespace

void terminal_start() {
  static bool kesz = false;
  if (kesz || !isatty(STDIN_FILENO)) return;
  kesz = true;
  aktiv = 1;
  std::atexit(terminal_restore);
  std::set_terminate(befejez);
  // Every signal whose default ends the process without a crash; SIGPIPE
  // too, for a terminal game whose output goes to a reader that has gone.
  for (const int jel :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
        SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF}) {
    elkap(jel, halalos);
  }
  elkap(SIGTSTP, megallas);
  elkap(SIGCONT, folytatas);
  atvesz();
}

void terminal_restore() {
  aktiv = 0;
  visszaad();
}

bool terminal_before_key() {
  if (aktiv == 0) return false;
  if (bekapcsolva != 0) return true;  // the common case: no system call
  // Not while a stop or a continue is being handled: they take it too.
  sigset_t jelek, regi;
  sigemptyset(&jelek);
  sigaddset(&jelek, SIGTSTP);
  sigaddset(&jelek, SIGCONT);
  sigprocmask(SIG_BLOCK, &jelek, &regi);
  atvesz();
  sigprocmask(SIG_SETMASK, &regi, nullptr);
  return true;
}

bool terminal_is_eof(char c) {
  if (van_eredeti == 0) return false;
  const cc_t eof = eredeti.c_cc[VEOF];
  return eof != _POSIX_VDISABLE && static_cast<cc_t>(c) == eof;
}

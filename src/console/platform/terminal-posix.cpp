// Key mode on a POSIX terminal. Only ICANON and ECHO are turned off, with
// VMIN 1 and VTIME 0 so that a read waits for one key: output processing
// and the signal keys stay as the user has them. The modes found
// are given back on every way out: a return from main or exit (atexit), an
// uncaught exception (terminate handler), and the signals that end or stop
// the process (signals-posix.cpp).
//
// The modes are the user's only when read while the game is in the
// foreground: in the background the terminal belongs to the shell, whose
// line editor has modes of its own. So the modes are neither read nor set
// there; key mode is taken (again) once the game is in the foreground, at
// the latest before the next key is read.
#include "terminal-posix.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "terminal.h"

namespace {

// The terminal's states, in the order a run goes through them:
//   inactive     aktiv 0: before the start, after the final restore, and
//                always with piped keys; nothing is read or set.
//   waiting      aktiv 1, bekapcsolva 0: ours to manage, but not in key
//                mode (in the background, stopped, or not yet taken);
//                vaneredeti says whether the user's modes are known.
//   key mode     aktiv 1, bekapcsolva 1: our modes are in force.
// The handlers read these flags at any moment, so each is set only once
// what it promises holds: bekapcsolva after tcsetattr has succeeded, and
// cleared before the user's modes are written back; vaneredeti after
// `eredeti` is whole. A restore in any state is safe, and safe twice.
// Two more are read once: terminal_start's `kesz`, and whether we are
// PID 1 (foreground-posix.cpp).
termios eredeti;                        // the modes as the user had them
termios kulcsmod;                       // our key mode
volatile sig_atomic_t vaneredeti = 0;   // `eredeti` has been read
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

// Whether our key mode is in force: nobody changed the modes meanwhile.
bool kulcsmodban() {
  termios most;
  return bekapcsolva != 0 && tcgetattr(STDIN_FILENO, &most) == 0 &&
         azonos(most, kulcsmod);
}

// An uncaught exception: abort, as the default handler would, but with
// the terminal given back first.
void befejez() {
  terminal_restore();
  std::abort();
}

}  // namespace

// Our own key mode still in force means nobody changed the modes.
void terminal_take() {
  if (aktiv == 0 || bekapcsolva != 0 || !terminal_foreground()) return;
  termios most;
  if (tcgetattr(STDIN_FILENO, &most) != 0) return;
  if (vaneredeti == 0 || !azonos(most, kulcsmod)) {
    eredeti = most;
    vaneredeti = 1;
  }
  kulcsmod = eredeti;
  kulcsmod.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  kulcsmod.c_cc[VMIN] = 1;
  kulcsmod.c_cc[VTIME] = 0;
  // TCSADRAIN, not TCSAFLUSH: keys typed ahead are kept.
  if (tcsetattr(STDIN_FILENO, TCSADRAIN, &kulcsmod) == 0) bekapcsolva = 1;
}

void terminal_give_back() {
  if (bekapcsolva == 0) return;
  bekapcsolva = 0;
  if (terminal_foreground()) tcsetattr(STDIN_FILENO, TCSADRAIN, &eredeti);
}

// In the foreground the user may have changed the modes meanwhile, so they
// are read again; in the background they are the shell's, and wait.
void terminal_refresh() {
  if (aktiv == 0) return;
  if (!terminal_foreground() || !kulcsmodban()) bekapcsolva = 0;
  terminal_take();
}

void terminal_start() {
  static bool kesz = false;
  if (kesz) return;
  kesz = true;
  const bool terminalon = isatty(STDIN_FILENO) != 0;
  // With piped keys there is no terminal to give back, and the defaults
  // end the game, except as PID 1.
  if (!terminalon && !terminal_pid1()) return;
  if (terminalon) {
    aktiv = 1;
    std::atexit(terminal_restore);
    std::set_terminate(befejez);
  }
  terminal_signals(terminalon);
  terminal_take();
}

void terminal_restore() {
  aktiv = 0;
  terminal_give_back();
}

bool terminal_before_key() {
  if (aktiv == 0) return false;
  // The common case: no system call. PID 1 checks the foreground each
  // time, since no stop holds it back in the background.
  if (bekapcsolva != 0 && !terminal_pid1()) return true;
  // Not while a stop or a continue is being handled: they take it too.
  sigset_t munka;
  sigset_t regi;
  sigemptyset(&munka);
  sigaddset(&munka, SIGTSTP);
  sigaddset(&munka, SIGCONT);
  sigprocmask(SIG_BLOCK, &munka, &regi);
  if (terminal_pid1()) {
    terminal_wait_foreground(regi);
    terminal_refresh();  // the modes may have changed while it waited
  } else {
    terminal_take();
  }
  sigprocmask(SIG_SETMASK, &regi, nullptr);
  return true;
}

bool terminal_is_eof(char c) {
  if (vaneredeti == 0) return false;
  const cc_t eof = eredeti.c_cc[VEOF];
  return eof != _POSIX_VDISABLE && static_cast<cc_t>(c) == eof;
}

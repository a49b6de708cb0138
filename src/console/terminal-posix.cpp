// Key mode on a POSIX terminal. Only ICANON and ECHO are changed: output
// processing and the signal keys stay as the user has them. The modes found
// are given back on every way out: a return from main or exit (atexit), an
// uncaught exception (terminate handler), and the signals that end or stop
// the process (signals-posix.cpp).
//
// The modes are the user's only when read while the game is in the
// foreground: in the background the terminal belongs to the shell, whose
// line editor has modes of its own. So the modes are neither read nor set
// there; key mode is taken (again) once the game is in the foreground, at
// the latest before the next key is read.
#include "console/terminal-posix.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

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

// Whether our key mode is in force: nobody changed the modes meanwhile.
bool kulcsmodban() {
  termios most;
  return bekapcsolva != 0 && tcgetattr(STDIN_FILENO, &most) == 0 &&
         azonos(most, kulcs);
}

// An uncaught exception: abort, as the default handler would, but with
// the terminal given back first.
void befejez() {
  terminal_restore();
  std::abort();
}

}  // namespace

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

// In the foreground the user may have changed the modes meanwhile, so they
// are read again; in the background they are the shell's, and wait.
void frissit() {
  if (aktiv == 0) return;
  if (!elol() || !kulcsmodban()) bekapcsolva = 0;
  atvesz();
}

void terminal_start() {
  static bool kesz = false;
  if (kesz) return;
  kesz = true;
  const bool terminalon = isatty(STDIN_FILENO) != 0;
  // With piped keys there is no terminal to give back, and the defaults
  // end the game, except as PID 1.
  if (!terminalon && !elso()) return;
  if (terminalon) {
    aktiv = 1;
    std::atexit(terminal_restore);
    std::set_terminate(befejez);
  }
  jelek(terminalon);
  atvesz();
}

void terminal_restore() {
  aktiv = 0;
  visszaad();
}

bool terminal_before_key() {
  if (aktiv == 0) return false;
  // The common case: no system call. PID 1 checks the foreground each
  // time, since no stop holds it back in the background.
  if (bekapcsolva != 0 && !elso()) return true;
  // Not while a stop or a continue is being handled: they take it too.
  sigset_t munka;
  sigset_t regi;
  sigemptyset(&munka);
  sigaddset(&munka, SIGTSTP);
  sigaddset(&munka, SIGCONT);
  sigprocmask(SIG_BLOCK, &munka, &regi);
  if (elso()) {
    elore_var(regi);
    frissit();  // the modes may have changed while it waited
  } else {
    atvesz();
  }
  sigprocmask(SIG_SETMASK, &regi, nullptr);
  return true;
}

bool terminal_is_eof(char c) {
  if (van_eredeti == 0) return false;
  const cc_t eof = eredeti.c_cc[VEOF];
  return eof != _POSIX_VDISABLE && static_cast<cc_t>(c) == eof;
}

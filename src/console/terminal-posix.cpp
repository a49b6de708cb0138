// Key mode on a POSIX terminal. Only ICANON and ECHO are changed: output
// processing and the signal keys stay as the user has them. The modes found
// are given back on every way out: a return from main or exit (atexit), an
// uncaught exception (terminate handler), and the signals that end or stop
// the process (handlers that do only async-signal-safe work).
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>

#include "console/terminal.h"

namespace {

termios eredeti;                        // the modes as the user had them
termios kulcs;                          // our key mode
volatile sig_atomic_t bekapcsolva = 0;  // key mode is on now
volatile sig_atomic_t aktiv = 0;  // between the start and the final restore

// Field by field: the struct may hold padding that memcmp would compare.
bool azonos(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

void kulcsmod() {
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
  tcsetattr(STDIN_FILENO, TCSADRAIN, &eredeti);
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

// Ctrl-Z: the terminal back to the user, then stop for real. By the time
// the stop is over, SIGCONT's handler has put key mode back.
void megallas(int jel) {
  const int hiba = errno;
  visszaad();
  alapon(jel);
  kezel(jel, megallas);
  errno = hiba;
}

// Continued, after our own stop or after one we never saw (SIGSTOP): the
// user may have changed the modes meanwhile, so they are read again.
void folytatas(int) {
  const int hiba = errno;
  termios most;
  if (aktiv != 0 && tcgetattr(STDIN_FILENO, &most) == 0) {
    // Our own key mode still in force means nobody changed the modes.
    if (!azonos(most, kulcs)) eredeti = most;
    kulcsmod();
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
  if (tcgetattr(STDIN_FILENO, &eredeti) != 0) return;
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
  kulcsmod();
}

void terminal_restore() {
  aktiv = 0;
  visszaad();
}

bool terminal_key(char& c) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return true;
    // 0 is the end of a file or pipe, or a terminal that hung up; EIO and
    // EBADF are a lost terminal and a closed standard input.
    if (n == 0 || errno != EINTR) return false;
  }
}

bool terminal_utf8() {
  std::setlocale(LC_CTYPE, "");
  const char* kodlap = nl_langinfo(CODESET);
  return kodlap != nullptr && std::strcmp(kodlap, "UTF-8") == 0;
}

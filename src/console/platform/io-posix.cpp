// Keys and text on POSIX descriptors. A descriptor may come non-blocking
// (a parent's choice, or one that the terminal's shared open file
// description carries): then a read or write that would wait returns
// EAGAIN, and the game waits with poll instead, leaving the flags as they
// were found, since the shell shares them.
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "terminal-posix.h"
#include "terminal.h"

namespace {

// Waits until the descriptor is ready for `mire`; false if it cannot be.
bool bevar(int fd, short mire) {
  pollfd p = {fd, mire, 0};
  for (;;) {
    if (poll(&p, 1, -1) >= 0) return (p.revents & POLLNVAL) == 0;
    if (errno != EINTR) return false;
  }
}

bool varnikell(int err) { return err == EAGAIN || err == EWOULDBLOCK; }

}  // namespace

terminal_code terminal_key(int fd, char& c) {
  for (;;) {
    const bool sajat = fd == STDIN_FILENO && terminal_before_key();
    // A read that began in the foreground goes on taking keys after a
    // shell has taken the terminal; only a stop prevents that, and PID 1
    // cannot be stopped. So it waits for a key first and reads it only
    // then, when the system checks whose the terminal is.
    if (sajat && terminal_pid1() && !bevar(fd, POLLIN))
      return terminal_code::end;
    const ssize_t n = read(fd, &c, 1);
    if (n == 1)
      return sajat && terminal_is_eof(c) ? terminal_code::end
                                         : terminal_code::byte;
    // 0 is the end of a file or pipe, or a terminal that hung up; EIO and
    // EBADF are a lost terminal and a closed standard input.
    if (n == 0) return terminal_code::end;
    if (errno == EINTR) continue;
    if (!varnikell(errno) || !bevar(fd, POLLIN)) return terminal_code::end;
  }
}

bool terminal_waiting(int fd) {
  pollfd p = {fd, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

bool terminal_write(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t irt = write(fd, p, n);
    if (irt > 0) {
      p += irt;
      n -= static_cast<std::size_t>(irt);
    } else if (irt < 0 && errno != EINTR &&
               (!varnikell(errno) || !bevar(fd, POLLOUT))) {
      return false;
    }
  }
  return true;
}

bool terminal_is(int fd) { return isatty(fd) != 0; }

// Reading, typing and watching the game on its pseudo-terminal.
#include "pty.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// True also on hang-up or error, which poll reports unasked: a read then does not block, but may
// bring nothing. A negative limit would wait forever, so the callers with a deadline check the
// time left first.
bool olvashato(int fd, std::chrono::milliseconds limit) {
  pollfd p = {fd, POLLIN, 0};
  return poll(&p, 1, static_cast<int>(limit.count())) > 0;
}

bool pty_van(std::string& miert) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    miert = std::string("no pseudo-terminal here (openpty: ") +
            std::strerror(errno) + "), as in a build chroot without /dev/pts";
    return false;
  }
  close(master);
  close(slave);
  return true;
}

namespace {

// Reads what is there, less the \r that output processing adds.
bool beolvas(probaterminal& t) {
  char buf[4096];
  const ssize_t n = read(t.master, buf, sizeof buf);
  if (n <= 0) return false;
  for (ssize_t k = 0; k < n; ++k) {
    // Every \r goes, also one that the game wrote itself, so a text looked for in latott must not
    // contain one.
    if (buf[k] != '\r') t.latott.push_back(buf[k]);
  }
  return true;
}

}  // namespace

bool megvarja(probaterminal& t, const std::string& szoveg,
              std::chrono::milliseconds limit) {
  const auto hatarido = std::chrono::steady_clock::now() + limit;
  // Searches latott from its very start and consumes nothing: a text that appeared earlier matches
  // at once, without a read.
  while (t.latott.find(szoveg) == std::string::npos) {
    const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
        hatarido - std::chrono::steady_clock::now());
    if (hatra.count() <= 0 || !olvashato(t.master, hatra) || !beolvas(t)) {
      return false;
    }
  }
  return true;
}

int megvarja_vege(probaterminal& t, const std::vector<std::string>& vegek,
                  std::chrono::milliseconds limit) {
  const auto hatarido = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The first match in the order of vegek wins: with {"b", "ab"} and output ending in "ab", the
    // result is 0.
    for (std::size_t i = 0; i < vegek.size(); ++i) {
      const std::string& v = vegek[i];
      if (t.latott.size() >= v.size() &&
          t.latott.compare(t.latott.size() - v.size(), v.size(), v) == 0) {
        return static_cast<int>(i);
      }
    }
    const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
        hatarido - std::chrono::steady_clock::now());
    if (hatra.count() <= 0 || !olvashato(t.master, hatra) || !beolvas(t)) {
      return -1;
    }
  }
}

std::string maradek(const probaterminal& t) {
  termios regi{};
  tcgetattr(t.slave, &regi);
  termios nyers = regi;  // so that a line not yet ended shows too
  nyers.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  // With both at 0 a read returns at once, and its 0 bytes on an empty queue end the loop below.
  nyers.c_cc[VMIN] = 0;
  nyers.c_cc[VTIME] = 0;
  // TCSANOW keeps the unread input, which TCSAFLUSH would discard. The reads below do consume it,
  // so a second call finds only newer bytes.
  tcsetattr(t.slave, TCSANOW, &nyers);
  std::string ki;
  char buf[256];
  for (ssize_t n; (n = read(t.slave, buf, sizeof buf)) > 0;) {
    ki.append(buf, static_cast<std::size_t>(n));
  }
  tcsetattr(t.slave, TCSANOW, &regi);
  return ki;
}

// The bytes go through the terminal's input processing in its current modes: with ISIG on, the
// VINTR character becomes a signal, not input.
void gepel(probaterminal& t, const std::string& bajtok) {
  if (write(t.master, bajtok.data(), bajtok.size()) !=
      static_cast<ssize_t>(bajtok.size())) {
    std::abort();
  }
}

bool kovetkezo_allapot(probaterminal& t, int& status,
                       std::chrono::milliseconds limit) {
  if (!olvashato(t.hirek, limit) ||
      read(t.hirek, &status, sizeof status) != sizeof status) {
    return false;
  }
  if (WIFEXITED(status) || WIFSIGNALED(status)) {
    t.veget_ert = true;
    // What the game wrote last is still in the terminal: take it too.
    while (t.master >= 0 &&
           olvashato(t.master, std::chrono::milliseconds(50)) && beolvas(t)) {
    }
  }
  return true;
}

termios modok(const probaterminal& t) {
  termios m{};
  tcgetattr(t.slave, &m);
  return m;
}

// Goes field by field, as a memcmp of the whole struct would also compare any padding.
bool egyformak(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

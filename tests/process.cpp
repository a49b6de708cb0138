/*
 * Runs the game once in a child process and gathers what it writes and how it ends. futtat puts
 * the keys in a file, forks, and gyerek wires the descriptors before exec. The parent then reads
 * both pipes until they end or the time is up, and only after that collects the exit status,
 * against the same deadline.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

const char* jatekfajl() { return HUSZONEGY_BIN; }

namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void gyerek(const inditas& i, const char* lc, int billentyufd,
                         int ki_ir, int hiba_ir) {
  switch (i.be) {
    case bemenet::fajl:
      dup2(billentyufd, 0);
      break;
    case bemenet::devnull: {
      const int fd = open("/dev/null", O_RDONLY);
      dup2(fd, 0);
      break;
    }
    case bemenet::zart:
      close(0);
      break;
  }
  switch (i.ki) {
    case kimenet::cso:
    case kimenet::elhagyott:
      dup2(ki_ir, 1);
      break;
    case kimenet::devfull: {
      const int fd = open("/dev/full", O_WRONLY);
      dup2(fd, 1);
      break;
    }
    case kimenet::zart:
      close(1);
      break;
  }
  dup2(hiba_ir, 2);
  // The inherited pipe ends go too. A copy of ki[0] left open here would count as a reader, and
  // writing to the abandoned pipe would not fail.
  for (int fd = 3; fd < 64; ++fd) close(fd);
  signal(SIGPIPE, i.sigpipe_ignored ? SIG_IGN : SIG_DFL);
  const char* const argv[] = {jatekfajl(), nullptr};
  const char* const envp[] = {lc, "PATH=/usr/bin:/bin", nullptr};
  execve(jatekfajl(), const_cast<char* const*>(argv),
         const_cast<char* const*>(envp));
  _exit(127);
}

}  // namespace

folyamat futtat(const inditas& i, std::chrono::milliseconds limit) {
  using ora = std::chrono::steady_clock;
  char nev[] = "/tmp/huszonegy-keys-XXXXXX";
  const int billentyufd = mkstemp(nev);
  // The file lives on without a name until its last descriptor is closed, so nothing is left to
  // delete.
  unlink(nev);
  if (write(billentyufd, i.billentyuk.data(), i.billentyuk.size()) < 0) {
    std::abort();
  }
  // The child shares this file offset; without the rewind the game would start reading after the
  // last key.
  lseek(billentyufd, 0, SEEK_SET);
  int ki[2], hiba[2];
  if (pipe(ki) != 0 || pipe(hiba) != 0) std::abort();

  const std::string lc = "LC_ALL=" + i.locale;
  const auto kezdet = ora::now();
  const pid_t pid = fork();
  if (pid == 0) gyerek(i, lc.c_str(), billentyufd, ki[1], hiba[1]);
  close(billentyufd);
  // While the parent held a write end, read could never report the end of that pipe.
  close(ki[1]);
  close(hiba[1]);
  if (i.ki == kimenet::elhagyott) {
    close(ki[0]);
    ki[0] = -1;
  }

  folyamat e;
  pollfd fds[2] = {{ki[0], POLLIN, 0}, {hiba[0], POLLIN, 0}};
  std::string* celok[2] = {&e.ki, &e.hiba};
  const auto hatarido = kezdet + limit;
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
        hatarido - ora::now());
    if (hatra.count() <= 0) break;
    // A timeout or an interrupted poll goes back to the deadline check. An entry whose fd is -1 is
    // ignored by poll.
    if (poll(fds, 2, static_cast<int>(hatra.count())) <= 0) continue;
    for (int n = 0; n < 2; ++n) {
      if (fds[n].fd < 0 || fds[n].revents == 0) continue;
      char buf[4096];
      const ssize_t r = read(fds[n].fd, buf, sizeof buf);
      if (r > 0) {
        celok[n]->append(buf, static_cast<std::size_t>(r));
      } else {
        close(fds[n].fd);
        fds[n].fd = -1;
      }
    }
  }
  // Ended pipes do not prove an ended process, so the status is asked for every millisecond until
  // the deadline.
  for (;;) {
    if (waitpid(pid, &e.status, WNOHANG) == pid) break;
    if (ora::now() > hatarido) {
      e.lejart = true;
      kill(pid, SIGKILL);
      waitpid(pid, &e.status, 0);
      break;
    }
    usleep(1000);
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  e.ido = std::chrono::duration_cast<std::chrono::milliseconds>(ora::now() -
                                                                kezdet);
  return e;
}

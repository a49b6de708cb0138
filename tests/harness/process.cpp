// The built game as a child process: its environment and descriptors as a
// case asks (piped keys, late or non-blocking, faulty outputs), its output
// read to the end, its end waited for by its pidfd.
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace {

using monoton = std::chrono::steady_clock;
using std::chrono::milliseconds;

void nem_blokkolova_tesz(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void gyerek(const inditas& i, char* const* argv, char* const* envp,
                         int be_fd, int ki_ir, int hiba_ir) {
  switch (i.bemenete) {
    case bemenet::fajl:
    case bemenet::keso_cso:
      dup2(be_fd, 0);
      break;
    case bemenet::devnull: {
      const int fd = open("/dev/null", O_RDONLY);
      dup2(fd, 0);
      break;
    }
    case bemenet::zart: {
      // Open for writing only: a read fails as on a closed descriptor, and
      // the slot is taken, so a preloaded library that opens a file at
      // start-up (faketime's shared memory) cannot land there.
      const int fd = open("/dev/null", O_WRONLY);
      if (fd < 0 || dup2(fd, 0) < 0) close(0);
      break;
    }
  }
  switch (i.kimenete) {
    case kimenet::cso:
    case kimenet::lassu_cso:
    case kimenet::elhagyott:
      dup2(ki_ir, 1);
      break;
    case kimenet::devfull: {
      const int fd = open("/dev/full", O_WRONLY);
      dup2(fd, 1);
      break;
    }
    case kimenet::zart: {
      const int fd = open("/dev/null", O_RDONLY);  // as for the input
      if (fd < 0 || dup2(fd, 1) < 0) close(1);
      break;
    }
  }
  dup2(hiba_ir, 2);
  orokolt_zar();
  signal(SIGPIPE, i.sigpipe_ignored ? SIG_IGN : SIG_DFL);
  execve(argv[0], argv, envp);
  _exit(127);
}

// The keys come late, one at a time: the game must wait for each.
void kesve_ir(int fd, const std::string& billentyuk) {
  for (const char c : billentyuk) {
    std::this_thread::sleep_for(milliseconds(100));
    if (write(fd, &c, 1) != 1) break;
  }
  close(fd);
}

}  // namespace

namespace {

// The keys' descriptor: a file holding them, or a pipe handed over
// non-blocking whose keys come late (its write end in be[1]).
void bemenetet_nyit(const inditas& i, int be[2]) {
  if (i.bemenete == bemenet::keso_cso) {
    if (pipe(be) != 0) std::abort();
    nem_blokkolova_tesz(be[0]);
    return;
  }
  char nev[] = "/tmp/huszonegy-keys-XXXXXX";
  be[0] = mkstemp(nev);
  unlink(nev);
  if (be[0] < 0 || write(be[0], i.billentyuk.data(), i.billentyuk.size()) < 0) {
    std::abort();
  }
  lseek(be[0], 0, SEEK_SET);
}

// Reads standard output and error to their ends, or to the deadline; a
// slow reader takes a little at a time.
void kimenetet_gyujt(int ki, int hiba, bool lassu, monoton::time_point hatarido,
                     folyamat& e) {
  if (lassu) std::this_thread::sleep_for(milliseconds(300));  // let it fill
  pollfd fds[2] = {{ki, POLLIN, 0}, {hiba, POLLIN, 0}};
  std::string* celok[2] = {&e.kimenet_szoveg, &e.hiba};
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    const auto hatra =
        std::chrono::duration_cast<milliseconds>(hatarido - monoton::now());
    if (hatra.count() <= 0) break;
    if (poll(fds, 2, static_cast<int>(hatra.count())) <= 0) continue;
    for (int n = 0; n < 2; ++n) {
      if (fds[n].fd < 0 || fds[n].revents == 0) continue;
      char buf[4096];
      const std::size_t mennyi = lassu && n == 0 ? 700 : sizeof buf;
      const ssize_t r = read(fds[n].fd, buf, mennyi);
      if (r > 0) {
        celok[n]->append(buf, static_cast<std::size_t>(r));
        if (lassu && n == 0) std::this_thread::sleep_for(milliseconds(2));
      } else {
        close(fds[n].fd);
        fds[n].fd = -1;
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
}

// Waits for the game's end, which its pidfd reports; one still running at
// the deadline is killed.
void megvar(pid_t pid, monoton::time_point hatarido, folyamat& e) {
  // By its system call: glibc's wrapper is not declared alike everywhere.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) std::abort();
  pollfd p = {pidfd, POLLIN, 0};
  for (;;) {
    const auto hatra =
        std::chrono::duration_cast<milliseconds>(hatarido - monoton::now());
    if (hatra.count() <= 0) {
      e.lejart = true;
      kill(pid, SIGKILL);
      break;
    }
    if (poll(&p, 1, static_cast<int>(hatra.count())) > 0) break;
  }
  close(pidfd);
  waitpid(pid, &e.status, 0);
}

}  // namespace

folyamat futtat(const inditas& i, milliseconds limit) {
  int be[2] = {-1, -1};
  bemenetet_nyit(i, be);
  int ki[2], hiba[2];
  if (pipe(ki) != 0 || pipe(hiba) != 0) std::abort();
  const bool lassu = i.kimenete == kimenet::lassu_cso;
  if (lassu) nem_blokkolova_tesz(ki[1]);
  const std::vector<std::string> env = kornyezet(i.env);
  std::vector<char*> envp = c_tomb(env);
  const std::vector<std::string> parancs = jatek_parancs();
  std::vector<char*> argv = c_tomb(parancs);
  // Gone before the game starts, whichever side the system runs first.
  if (i.kimenete == kimenet::elhagyott) {
    close(ki[0]);
    ki[0] = -1;
  }

  const auto kezdet = monoton::now();
  const pid_t pid = fork();
  if (pid == 0) gyerek(i, argv.data(), envp.data(), be[0], ki[1], hiba[1]);
  std::thread iro;
  if (i.bemenete == bemenet::keso_cso) {
    iro = std::thread(kesve_ir, be[1], i.billentyuk);
  }
  close(ki[1]);
  close(hiba[1]);

  folyamat e;
  kimenetet_gyujt(ki[0], hiba[0], lassu, kezdet + limit, e);
  megvar(pid, kezdet + limit, e);
  if (iro.joinable()) iro.join();
  // The flags belong to the open file description, which the game shared.
  if (i.bemenete == bemenet::keso_cso) {
    e.nem_blokkol = (fcntl(be[0], F_GETFL) & O_NONBLOCK) != 0;
  }
  close(be[0]);
  e.ido = std::chrono::duration_cast<milliseconds>(monoton::now() - kezdet);
  return e;
}

// Starting the game under the stand-in shell, and the test's words to it.
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "process.h"
#include "pty.h"
#include "shell.h"

probaterminal indit(const beallitas& b) {
  probaterminal t;
  const bool csobe = b.csobe;
  if (openpty(&t.master, &t.slave, nullptr, nullptr, nullptr) != 0) {
    std::abort();
  }
  if (b.eof_nelkul) {
    termios m;
    tcgetattr(t.slave, &m);
    m.c_cc[VEOF] = _POSIX_VDISABLE;
    tcsetattr(t.slave, TCSANOW, &m);
  }
  // Read after VEOF is disabled, so that change counts among the user's own modes.
  tcgetattr(t.slave, &t.elotte);
  if (b.kimenet_tartva) tcflow(t.slave, TCOOFF);
  int hir[2];
  int par[2];
  int ki[2] = {-1, -1};
  if (pipe(hir) != 0 || pipe(par) != 0 || (csobe && pipe(ki) != 0)) {
    std::abort();
  }
  std::vector<std::string> sajat_env = b.env;
  if (b.locale != nullptr)
    sajat_env.push_back(std::string("LC_ALL=") + b.locale);
  // Kept in a named variable because `envp` points into its strings until the child's execve.
  const std::vector<std::string> env = kornyezet(sajat_env);
  std::vector<char*> envp = c_tomb(env);
  const std::vector<std::string> parancs =
      nevterben(b.ns, b.mod == inditasmod::vezeto, jatekfajl());
  std::vector<char*> argv = c_tomb(parancs);
  t.shell_pid = fork();
  if (t.shell_pid == 0) {
    close(t.master);
    close(hir[0]);
    close(par[1]);
    if (csobe) close(ki[0]);  // the test is the only reader
    shell(t.slave, hir[1], par[0], ki[1], argv.data(), envp.data(), b);
  }
  close(hir[1]);
  close(par[0]);
  t.parancs = par[1];
  if (csobe) close(ki[1]);
  t.cso = ki[0];
  t.ns = b.ns;
  t.hirek = hir[0];
  // The shell sends the job's pid before any wait status, so taking it here leaves only statuses
  // on the pipe.
  if (!olvashato(t.hirek, std::chrono::seconds(3)) ||
      read(t.hirek, &t.jatek_pid, sizeof t.jatek_pid) != sizeof t.jatek_pid) {
    std::abort();
  }
  return t;
}

namespace {

void mondja(probaterminal& t, szo s) {
  const char c = static_cast<char>(s);
  if (write(t.parancs, &c, 1) != 1) std::abort();
}

}  // namespace

void elvesz(probaterminal& t) { mondja(t, szo::elvetel); }

void visszaad(probaterminal& t) { mondja(t, szo::visszaadas); }

// Done once the job's group is in the foreground, which the master side
// tells any process: whatever the test does next comes after the handover.
void atadja(probaterminal& t) {
  mondja(t, szo::atadas);
  // At most 600 waits of 5 ms, about 3 s; then it returns either way.
  for (int n = 0; n < 600 && tcgetpgrp(t.master) != t.jatek_pid; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void elvesz_felhasznaloval(probaterminal& t) {
  mondja(t, szo::elvetel_felhasznaloval);
}

void kesobbi_indul(probaterminal& t) { mondja(t, szo::kesobbi_indulas); }

void kesobbi_vege(probaterminal& t) { mondja(t, szo::kesobbi_vegzodes); }

void kimenet_indul(const probaterminal& t) { tcflow(t.slave, TCOON); }

void lezar(probaterminal& t) {
  // The job dies first: the shell ignores SIGHUP and exits only after reaping it, so the waitpid
  // below would otherwise block.
  if (t.jatek_pid > 0 && !t.veget_ert) kill(t.jatek_pid, SIGKILL);
  if (t.shell_pid > 0) waitpid(t.shell_pid, nullptr, 0);
  for (const int fd : {t.master, t.slave, t.hirek, t.parancs, t.cso}) {
    if (fd >= 0) close(fd);
  }
  // With pids and descriptors back at -1, a second call does nothing.
  t = probaterminal{};
}

// The game inside a PID namespace: whether one can be made here, which
// process is the game, how much processor time it has used, and whether it
// is blocked in a write.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "pty.h"

// Nothing of a namespace outlives its wrapper, should a case fail and the
// test end the wrapper: unshare kills its child, bwrap its sandbox.
std::vector<std::string> nevterben(nevter ns, bool vezeto,
                                   const std::string& program) {
  switch (ns) {
    case nevter::nincs:
      return {program};
    case nevter::unshare:
      // setsid --ctty makes the program its terminal's session leader.
      if (vezeto) {
        return {"/usr/bin/unshare", "--pid",           "--fork", "--mount-proc",
                "--kill-child",     "/usr/bin/setsid", "--ctty", program};
      }
      return {"/usr/bin/unshare", "--pid",        "--fork",
              "--mount-proc",     "--kill-child", program};
    case nevter::bwrap:
      return {"/usr/bin/bwrap", "--dev-bind",        "/",      "/",
              "--unshare-pid",  "--die-with-parent", "--proc", "/proc",
              program};
  }
  return {program};
}

bool nevter_van(nevter ns, std::string& miert) {
  if (ns == nevter::nincs) return true;
  std::string parancs;
  for (const std::string& resz : nevterben(ns, false, "true")) {
    parancs += (parancs.empty() ? "" : " ") + resz;
  }
  if (std::system((parancs + " >/dev/null 2>&1").c_str()) == 0) return true;
  miert = "`" + parancs +
          "` fails here: not root, no such tool, or namespaces refused";
  return false;
}

namespace {

// The fields of /proc/PID/stat after the command's name, which may hold
// spaces: the state is the first.
std::istringstream stat_mezok(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string sor;
  std::getline(f, sor);
  const std::size_t zar = sor.rfind(')');
  return std::istringstream(zar == std::string::npos ? std::string()
                                                     : sor.substr(zar + 1));
}

pid_t szuloje(pid_t pid) {
  std::istringstream m = stat_mezok(pid);
  std::string allapot_betu;  // the state
  pid_t szulo = -1;
  m >> allapot_betu >> szulo;
  return szulo;
}

}  // namespace

pid_t jatek_folyamata(const probaterminal& t) {
  return t.ns == nevter::unshare ? gyereke(t.jatek_pid) : t.jatek_pid;
}

pid_t gyereke(pid_t szulo) {
  for (int n = 0; n < 600; ++n) {
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
      const std::string nev = e.path().filename();
      if (nev.find_first_not_of("0123456789") != std::string::npos) continue;
      const pid_t pid = std::stoi(nev);
      if (szuloje(pid) == szulo) return pid;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

std::chrono::milliseconds processzorido(pid_t pid) {
  std::istringstream m = stat_mezok(pid);
  std::string mezo;
  for (int n = 0; n < 11; ++n) m >> mezo;  // state to cmajflt
  long long felhasznalo = 0;
  long long rendszer = 0;
  m >> felhasznalo >> rendszer;
  const long tick = sysconf(_SC_CLK_TCK);
  return std::chrono::milliseconds((felhasznalo + rendszer) * 1000 / tick);
}

bool irasban_all(pid_t pid, std::chrono::milliseconds limit) {
  // The system call it waits in, and its first argument, the descriptor.
  const std::string iras = std::to_string(SYS_write) + " 0x1 ";
  for (auto n = limit.count() / 5; n > 0; --n) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string sor;
    if (std::getline(f, sor) && sor.rfind(iras, 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

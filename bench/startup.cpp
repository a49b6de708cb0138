// Start-up to quit, the whole process: the game and the limit program run
// side by side, alternately, each with the keys "n" and one more on a pipe
// and its output to /dev/null. Prints the median wall times and their ratio.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double egyszer(const char* prog) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  if (write(cso[1], "nx", 2) != 2) std::abort();
  close(cso[1]);
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(cso[0], 0);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    char* const argv[] = {const_cast<char*>(prog), nullptr};
    char lc[] = "LC_ALL=hu_HU.ISO-8859-2";
    char* const envp[] = {lc, nullptr};
    execve(prog, argv, envp);
    _exit(127);
  }
  close(cso[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  const auto ido = std::chrono::steady_clock::now() - kezdet;
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 1) {
    std::fprintf(stderr, "%s: unexpected status %d\n", prog, st);
    std::exit(2);
  }
  return std::chrono::duration<double, std::micro>(ido).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup RUNS GAME LIMIT\n");
    return 2;
  }
  const int n = std::atoi(argv[1]);
  std::vector<double> jatekido, hatar;
  for (int i = 0; i < n; ++i) {
    jatekido.push_back(egyszer(argv[2]));
    hatar.push_back(egyszer(argv[3]));
  }
  const double j = median(jatekido), h = median(hatar);
  std::printf(
      "start-up to quit, median of %d runs: game %.0f us, limit %.0f us,"
      " ratio %.2f\n",
      n, j, h, j / h);
  return 0;
}

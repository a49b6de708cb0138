// Runs the built game as a separate process, for end-to-end tests.
#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

// Where the game's standard input comes from: a file of the keys, a pipe
// handed over non-blocking whose keys come late, /dev/null, or nothing.
enum class bemenet { fajl, keso_cso, devnull, zart };
// Where its standard output goes: a pipe read to the end, the same handed
// over non-blocking and read slowly, /dev/full, a closed descriptor, or a
// pipe whose reader is gone before the game starts.
enum class kimenet { cso, lassu_cso, devfull, zart, elhagyott };

struct inditas {
  std::string billentyuk;  // the keys, for bemenet::fajl and keso_cso
  std::vector<std::string> env = {
      "LC_ALL=hu_HU.ISO-8859-2"};  // the environment
  bemenet bemenete = bemenet::fajl;
  kimenet kimenete = kimenet::cso;
  bool sigpipe_ignored = false;  // as a parent may hand it down
};

struct folyamat {
  std::string kimenet_szoveg;  // standard output
  std::string hiba;            // standard error
  int status = -1;             // as waitpid gives it
  std::chrono::milliseconds ido{0};
  bool lejart = false;      // still running after the time limit: killed
  bool nem_blokkol = true;  // the non-blocking descriptor stayed so
};

// The exit status of a game that exited, or -1.
int kilepes(const folyamat& e);

// The path of the built game.
const char* jatekfajl();

// The command line that runs the game: the game alone, or after the
// wrapper that HUSZONEGY_TEST_WRAPPER names (its words split at spaces),
// as the suite's second pass under valgrind asks.
std::vector<std::string> jatek_parancs();

// How many times longer than plain a run may take: more under a wrapper.
int lassitas();

// The environment given, with PATH and whatever makes the suite run under
// a fixed clock (faketime's LD_PRELOAD and FAKETIME variables) passed on,
// unless the environment given sets them itself.
std::vector<std::string> kornyezet(std::vector<std::string> env);

// The environment entries that fix the game's clock at the second `mp`,
// through faketime's library; empty where faketime is not installed.
std::vector<std::string> orara(std::time_t mp);

// Skips a test that fixes the game's clock where it cannot be fixed.
#define ORA_KELL()                                                     \
  do {                                                                 \
    if (orara(0).empty()) GTEST_SKIP() << "faketime is not installed"; \
  } while (false)

// The strings as execve takes an argument list or an environment:
// pointers into `szavak`, then null.
std::vector<char*> c_tomb(const std::vector<std::string>& szavak);

// Closes what a child inherited beyond its standard descriptors, between
// fork and exec: async-signal-safe.
void orokolt_zar();

// Runs the game once; a game still running after `limit` is killed.
folyamat futtat(const inditas& i,
                std::chrono::milliseconds limit = std::chrono::seconds(5));

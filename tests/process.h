// Runs the built game as a separate process, for end-to-end tests.
#pragma once

#include <chrono>
#include <string>

// Where the game's standard input comes from.
enum class bemenet { fajl, devnull, zart };
// Where its standard output goes: a pipe read to the end, /dev/full, a
// closed descriptor, or a pipe whose reader is gone before the game starts.
enum class kimenet { cso, devfull, zart, elhagyott };

struct inditas {
  std::string billentyuk;  // the keys, for bemenet::fajl
  std::string locale = "C";
  bemenet be = bemenet::fajl;
  kimenet ki = kimenet::cso;
  bool sigpipe_ignored = false;  // as a parent may hand it down
};

struct folyamat {
  std::string ki;    // standard output
  std::string hiba;  // standard error
  int status = -1;   // as waitpid gives it
  std::chrono::milliseconds ido{0};
  bool lejart = false;  // still running after the time limit: killed
};

// The path of the built game.
const char* jatekfajl();

// Runs the game once; a game still running after `limit` is killed.
folyamat futtat(const inditas& i,
                std::chrono::milliseconds limit = std::chrono::seconds(5));

// The game on a pseudo-terminal of the test's own, under a stand-in shell:
// a session leader that puts the game in a foreground process group of its
// own, as a job-control shell does, and reports every change of the game's
// state (stopped, continued, ended) through a pipe.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>

struct terminal {
  int master = -1;
  int slave = -1;  // kept open here to read the modes at any time
  int hirek = -1;  // the stand-in shell's reports: wait statuses
  pid_t shell = -1;
  pid_t jatek = -1;    // the game
  std::string latott;  // all that the game wrote, without the \r of ONLCR
  int cso = -1;        // with `csobe`: the read end of the game's output
  termios elotte{};    // the modes before the game started
  bool vege = false;   // the game has ended and been reaped
};

// Starts the game; the terminal has the modes that openpty gives.
// With `sighup_ignored` the game starts with SIGHUP ignored, as under nohup;
// with `csobe` its standard output is a pipe, as in `huszonegy | less`.
terminal indit(const char* locale = "C.UTF-8", bool sighup_ignored = false,
               bool csobe = false);

// Reads the game's output until `szoveg` has appeared; false on timeout.
bool megvarja(terminal& t, const std::string& szoveg,
              std::chrono::milliseconds limit = std::chrono::seconds(3));

// Types the bytes on the keyboard.
void gepel(terminal& t, const std::string& bajtok);

// The next change of the game's state, a wait status; false on timeout.
bool allapot(terminal& t, int& status,
             std::chrono::milliseconds limit = std::chrono::seconds(3));

// The terminal's modes now.
termios modok(const terminal& t);

// Whether two sets of modes are the same in every field.
bool egyformak(const termios& a, const termios& b);

// Ends whatever is still running and closes everything.
void lezar(terminal& t);

// Between the stand-in shell and the harness that starts it and speaks to
// it (indit.cpp).
#pragma once

#include <sys/types.h>

#include "pty.h"

// The test's words to the stand-in shell, one byte each down a pipe.
enum class szo : char {
  elvetel = 'h',  // take the terminal with the line editor's modes
  elvetel_felhasznaloval = 'u',  // take it as bash does, with the user's
  visszaadas = 'f',              // `fg`: the job's modes, the terminal, SIGCONT
  atadas = 'g',                  // the same without the continue
  kesobbi_indulas = 'l',         // a later job in the foreground
  kesobbi_vegzodes = 'e',        // it ends; the terminal is the shell's again
};

// The stand-in shell, in the child of fork: a session leader on the
// slave that starts the job (`argv`), then carries out the test's words
// read from `par` and reports the job's pid and each change of its state
// to `hir`, until the job ends. `ki`, where not -1, is the job's standard
// output. Async-signal-safe.
[[noreturn]] void shell(int slave, int hir, int par, int ki, char* const* argv,
                        char* const* envp, const beallitas& b);

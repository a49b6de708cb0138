// The job-control cases, shared by the suites that instantiate them: the
// plain jobs (jobs_test.cpp) and those in namespaces (sandbox_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "terminal_fixture.h"

// The ways a job is stopped, continued and given the terminal by a shell,
// tmux or ssh, also inside a container or a sandbox. Whatever happens, key mode
// is on before a key is read, and the modes given back at the end are the
// user's, never the shell's.
struct munka {
  const char* nev;
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  void (*lepesek)(probaterminal& t);
  // cppcheck-suppress unusedStructMember ; read through GetParam()
  nevter ns = nevter::nincs;  // the sandbox that the game runs in
};

inline void PrintTo(const munka& m, std::ostream* os) { *os << m.nev; }

struct Jobs : Terminal, testing::WithParamInterface<munka> {};

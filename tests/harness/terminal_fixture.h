// What the tests of the game on a pseudo-terminal share.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "dialogue.h"
#include "pty.h"

// The rules' invitation and the menu after it, as the key "s" shows them.
inline std::string meghivas_es_menu() {
  return std::string(meghivas) + std::string(menuszoveg);
}

inline bool kanon_es_visszhang_nelkul(const probaterminal& t) {
  const termios m = modok(t);
  return (m.c_lflag & (ICANON | ECHO)) == 0;
}

// Key mode comes and goes asynchronously: wait for it a little.
inline bool kulcsmodra_var(const probaterminal& t, bool kell) {
  for (int n = 0; n < 200; ++n) {
    if (kanon_es_visszhang_nelkul(t) == kell) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

inline std::string menu_utan() {
  return std::string(udvozlet) + std::string(menuszoveg);
}

// The common start of a case: the game started as `b` says, up to its
// menu.
inline bool menuig(probaterminal& t, const beallitas& b = {}) {
  t = indit(b);
  return megvarja(t, menu_utan());
}

// How a case ends the game: by a signal sent with kill, or by the key that
// the terminal turns into it, in a round or at the menu.
struct jelzes {
  const char* nev;
  int jel;
  const char* gepelve;  // typed on the terminal; null: sent with kill
  bool korben = false;  // in the middle of a round rather than at the menu
};
inline void PrintTo(const jelzes& j, std::ostream* os) { *os << j.nev; }

// The common end of a case: the game's next state is an end by the signal
// `jel` (or, with `kilep`, an exit with that status) within the limit, and
// the terminal has the modes it had before.
inline testing::AssertionResult igy_ert_veget(
    probaterminal& t, int jel, bool kilep = false,
    std::chrono::milliseconds limit = std::chrono::seconds(3)) {
  int st = 0;
  if (!kovetkezo_allapot(t, st, limit))
    return testing::AssertionFailure() << "still running";
  if (kilep ? !WIFEXITED(st) || WEXITSTATUS(st) != jel
            : !WIFSIGNALED(st) || WTERMSIG(st) != jel) {
    return testing::AssertionFailure() << "ended otherwise: " << st;
  }
  if (!egyformak(modok(t), t.elotte))
    return testing::AssertionFailure() << "modes not restored";
  return testing::AssertionSuccess();
}

struct Terminal : testing::Test {
  probaterminal t;
  void SetUp() override {
    std::string miert;
    if (!pty_van(miert)) GTEST_SKIP() << miert;
  }
  void TearDown() override { lezar(t); }
};

// Waits for the next change of state and checks it.
inline void valtozas(probaterminal& t, bool megallt, int jel = 0) {
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st))
      << (megallt ? "no stop" : "no continue");
  if (megallt) {
    ASSERT_TRUE(WIFSTOPPED(st)) << st;
    EXPECT_EQ(WSTOPSIG(st), jel);
  } else {
    ASSERT_TRUE(WIFCONTINUED(st)) << st;
  }
}

// Continued, the game stops again by the signal, maybe before its parent
// has seen the continue: waits past the continue for the stop.
inline void ujra_megall(probaterminal& t, int jel) {
  int st = 0;
  do {
    ASSERT_TRUE(kovetkezo_allapot(t, st));
  } while (WIFCONTINUED(st));
  ASSERT_TRUE(WIFSTOPPED(st)) << st;
  EXPECT_EQ(WSTOPSIG(st), jel);
}

// The modes come asynchronously too.
inline bool modokra_var(
    const probaterminal& t, const termios& m,
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000)) {
  for (auto n = limit.count() / 5; n > 0; --n) {
    if (egyformak(modok(t), m)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Skips the test, with the reason, where the namespace cannot be made.
#define NEVTER_KELL(ns)                                \
  do {                                                 \
    std::string miert;                                 \
    if (!nevter_van(ns, miert)) GTEST_SKIP() << miert; \
  } while (false)

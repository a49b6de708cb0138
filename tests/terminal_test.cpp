// The game on a pseudo-terminal: keys without Enter or echo and the modes
// given back, the locale's encoding, a closed terminal, a non-blocking one,
// and one that is not the game's controlling terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "harness/terminal_fixture.h"

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

TEST_F(Terminal, KeysWithoutEnterOrEchoAndTheModesComeBack) {
  ASSERT_TRUE(menuig(t));
  const termios m = modok(t);
  EXPECT_EQ(m.c_lflag & (ICANON | ECHO), 0u);
  // Only those two: signals and output processing stay on.
  EXPECT_EQ(m.c_lflag | ICANON | ECHO, t.elotte.c_lflag | ICANON | ECHO);
  EXPECT_EQ(m.c_oflag, t.elotte.c_oflag);
  EXPECT_EQ(m.c_iflag, t.elotte.c_iflag);

  gepel(t, "s");  // no Enter
  ASSERT_TRUE(megvarja(t, meghivas_es_menu()));
  gepel(t, "n");
  ASSERT_TRUE(megvarja(t, std::string(bucsu)));
  gepel(t, "x");
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);
  // Nothing echoed; on a terminal the last line is ended.
  EXPECT_EQ(t.latott, lefuttat("snx").szoveg + "\n");
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// A locale that names Latin-2 gets the Windows-1250 bytes; a bare
// container's environment (`env -i TERM=xterm`) names none and gets UTF-8.
TEST_F(Terminal, TheLocaleNamesTheEncoding) {
  struct eset {
    const char* locale;
    bool utf8;
  };
  for (const eset& e : {eset{"hu_HU.ISO-8859-2", false}, eset{nullptr, true},
                        eset{"C", true}}) {
    SCOPED_TRACE(e.locale == nullptr ? "no locale" : e.locale);
    t = indit({.locale = e.locale});
    const std::string menu_sor(menuszoveg);
    ASSERT_TRUE(megvarja(t, e.utf8 ? menu_sor : cp1250(menu_sor)));
    gepel(t, "nx");
    int st = 0;
    ASSERT_TRUE(kovetkezo_allapot(t, st));
    EXPECT_EQ(t.latott, lefuttat("nx", {}, e.utf8).szoveg + "\n");
    lezar(t);
  }
}

TEST_F(Terminal, ClosingTheMasterEndsTheGameWithinASecond) {
  for (const bool nohup : {false, true}) {
    SCOPED_TRACE(nohup ? "SIGHUP ignored" : "SIGHUP default");
    ASSERT_TRUE(menuig(t, {.sighup_ignored = nohup}));
    if (nohup) {  // a hang-up signal alone does not end it, then
      kill(t.jatek_pid, SIGHUP);
      gepel(t, "s");
      ASSERT_TRUE(megvarja(t, std::string(meghivas)));
    }
    close(t.master);
    t.master = -1;
    int st = 0;
    ASSERT_TRUE(kovetkezo_allapot(t, st, milliseconds(1000)));
    EXPECT_TRUE(WIFEXITED(st) || WIFSIGNALED(st)) << st;
    lezar(t);
  }
}

// Handed over non-blocking, as a parent may leave it: keys that come late
// are waited for, and so is output that the user holds with Ctrl-S; the
// flag stays as it was, since the shell shares it.
TEST_F(Terminal, NonBlockingTerminalWaitsForLateKeysAndHeldOutput) {
  ASSERT_TRUE(menuig(t, {.nem_blokkolo = true}));
  ASSERT_TRUE(modokra_var(t, kulcsmodra(t.elotte)));
  gepel(t, "\x13");                // Ctrl-S: output held
  const std::string sok(60, 's');  // more than the terminal holds
  gepel(t, sok);
  int st = 0;
  EXPECT_FALSE(kovetkezo_allapot(t, st, 300ms));  // still there, waiting
  gepel(t, "\x11");                               // Ctrl-Q
  gepel(t, "nx");
  EXPECT_TRUE(megvarja(t, std::string(bucsu) + "\n"));
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_TRUE(t.latott == lefuttat(sok + "nx").szoveg + "\n")
      << t.latott.size() << " bytes";
  EXPECT_NE(fcntl(t.slave, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_TRUE(egyformak(modok(t), t.elotte));
}

// Standard input a terminal that is not the game's controlling one, as
// under `setsid huszonegy`: it has no foreground to wait for, and key mode
// comes on all the same.
TEST_F(Terminal, KeyModeOnATerminalThatIsNotTheControllingOne) {
  ASSERT_TRUE(menuig(t, {.mod = inditasmod::idegen}));
  EXPECT_TRUE(kulcsmodra_var(t, true));
  gepel(t, "s");  // no Enter
  ASSERT_TRUE(megvarja(t, meghivas_es_menu()));
  gepel(t, "nx");
  EXPECT_TRUE(igy_ert_veget(t, 1, true));
}

// A read that fails is the end of input: in the background with SIGTTIN
// ignored, the read gives EIO, and the game ends with status 1 at once,
// the shell's modes untouched.
TEST_F(Terminal, AFailingReadEndsTheGameWithStatusOne) {
  ASSERT_TRUE(menuig(t, {.sigttin_ignored = true, .mod = inditasmod::hatter}));
  int st = 0;
  ASSERT_TRUE(kovetkezo_allapot(t, st));
  ASSERT_TRUE(WIFEXITED(st)) << st;
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_TRUE(egyformak(modok(t), shellmodok(t.elotte)));
}

}  // namespace

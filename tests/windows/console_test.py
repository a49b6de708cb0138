#!/usr/bin/env python3
"""The Windows console path of huszonegy.exe, on wine's console host.

Run with its standard input and output on a pseudo-terminal, wine gives
the game a real console: keys come from the console's own key read, and
the output code page is the console's. Each case types on the terminal as
a user would, through a small driver (console_driver.exe) that starts the
game in the same console and reports the output code page and the input
mode before and after, and the exit code. The transcript is what the
terminal shows, less the console host's escape sequences; where it can,
it is compared with the same executable's redirected run, which is byte
for byte the Linux game's.

Usage: console_test.py GAME.exe DRIVER.exe (a unittest run of every case)
"""
import os
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from console_host import (AGAIN, CTRL_C_EXIT, DISQUALIFIED, ENV, MENU,
                          QUESTION, TALLY_END, TEXTS, WINE, WORK, Console,
                          shown)
import console_host

GAME, DRIVER = map(os.path.abspath, sys.argv[1:3])


def piped(keys):
    return console_host.piped(GAME, keys)


def driven(*extra, menu=True):
    return Console([WINE, DRIVER, GAME, *extra], menu=menu)


# Each case types on a fresh console and checks what it saw; the code page
# and the input mode must be as before in every case that the driver ran.
def quit_from_the_menu(c):
    c.type("n")
    c.wait_for(TEXTS["bucsu"].split()[-1])
    c.type("x")
    return c.finish(), c.dialogue() == piped("nx") + "\n"


def a_burst_typed_ahead(c):
    c.type("sssnx")
    return c.finish(), c.dialogue() == piped("sssnx") + "\n"


def ctrl_c(c):
    c.type("\x03")
    return c.finish(), c.dialogue() == piped("")


def ctrl_c_event(c):
    return c.finish(), c.dialogue() == piped("")


# `huszonegy.exe > file` at a console: the keys still come from the console.
# The file gets the Windows-1250 bytes of a redirected run.
def ctrl_c_event_output_to_a_file(c):
    rc = c.finish()
    with open(os.path.join(WORK, "driver-output.txt"), "rb") as f:
        written = shown(f.read().decode("cp1250"))
    return rc, MENU not in c.dialogue() and written == piped("")


# On a code page 437 console these would fold to n, s and k.
def foreign_letters(c):
    for n, letter in enumerate("ňšķ"):
        c.type(letter)
        c.wait_for(MENU, 2 + n)
    c.type("nx")
    return c.finish(), c.dialogue() == piped("...nx") + "\n"


# Keys with a prefix code and a second code; the second code would be K,
# S, s, I and H. The menu comes once more for each code.
ARROWS = ["\x1b[D", "\x1b[3~", "\x1b[1;5D", "\x1b[5~", "\x1b[A"]


def arrows_in_the_menu(c):
    for n, key in enumerate(ARROWS):
        c.type(key)
        c.wait_for(MENU, 3 + 2 * n)
    c.type("nx")
    return c.finish(), c.dialogue() == piped("." * 10 + "nx") + "\n"


def arrows_in_a_round(c):
    c.type("k")
    c.wait_for(QUESTION)
    for n, key in enumerate(ARROWS):
        c.type(key)
        c.wait_for(QUESTION, 3 + 2 * n)
    c.type("n")  # one card: disqualified, so no card came in between
    c.wait_for(DISQUALIFIED)
    c.type("x")
    text = c.dialogue()
    return c.finish(), (text.count(QUESTION) == 11 and
                        TEXTS["kapott_lap"] not in text)


# "à" gives the prefix's own value, and is a letter all the same.
def a_grave_then_k(c):
    c.type("à")
    c.wait_for(MENU, 2)
    c.type("k")
    c.wait_for(QUESTION)
    c.type("n")
    c.wait_for(DISQUALIFIED)
    c.type("x")
    text = c.dialogue()
    return c.finish(), text.count(MENU) == 2 and TEXTS["elso_lap"] in text


# Whatever the deal: "i" at every draw question, then "n" for the tally;
# five low cards end it at the disqualification instead.
def a_whole_run(c):
    since = len(c.raw)
    c.type("k")
    for _ in range(10):
        end = c.ends_with([QUESTION, AGAIN, DISQUALIFIED, TALLY_END], since)
        if end >= 2:
            break
        since = len(c.raw)
        c.type("i" if end == 0 else "n")
    c.type("x")
    rc = c.finish()
    text = c.dialogue()
    # Short pieces of the tally's lines, which the console may wrap.
    ended = TEXTS["eredmenyek"].strip() in text or DISQUALIFIED in text
    undecided = " de mivel én sem" in text or DISQUALIFIED in text
    return rc, ended and rc == (1 if undecided else 0)


CASES = [
    # name, how the console is started, the case, the exit code expected
    ("QuitFromTheMenu", driven, quit_from_the_menu, 1),
    ("ABurstTypedAhead", driven, a_burst_typed_ahead, 1),
    ("CtrlCAsAKey", driven, ctrl_c, CTRL_C_EXIT),
    ("CtrlCAsAnEvent", lambda: driven("ctrl-c"), ctrl_c_event, CTRL_C_EXIT),
    ("CtrlCAsAnEventOutputToAFile",
     lambda: driven("ctrl-c", "to-file", menu=False),
     ctrl_c_event_output_to_a_file, CTRL_C_EXIT),
    ("ForeignLettersAnswerNothing", driven, foreign_letters, 1),
    ("ArrowsAnswerNothingInTheMenu", driven, arrows_in_the_menu, 1),
    ("ArrowsAnswerNothingInARound", driven, arrows_in_a_round, 1),
    ("AGraveIsALetter", driven, a_grave_then_k, 1),
    ("AWholeRun", driven, a_whole_run, None),
]


def hang_up():
    """The terminal hangs up under nohup: the console's reads fail, which
    is the end of input, so the game ends at the menu."""
    c = Console([WINE, GAME], hup_ignored=True)
    os.close(c.fd)
    c.fd = None
    start = time.time()
    while time.time() - start < 5:
        pid, status = os.waitpid(c.pid, os.WNOHANG)
        if pid:
            return os.waitstatus_to_exitcode(status) == 1, time.time() - start
        time.sleep(0.05)
    os.kill(c.pid, signal.SIGKILL)
    os.waitpid(c.pid, 0)
    return False, time.time() - start


class WindowsConsole(unittest.TestCase):
    """One test a row of CASES, and the hang-up."""

    @classmethod
    def setUpClass(cls):
        # One wineserver for the whole group: starting one takes a while.
        subprocess.run(["wineserver", "-p5"], env=ENV, check=False)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)

    def test_HangUpWithSighupIgnored(self):
        good, seconds = hang_up()
        self.assertTrue(good, f"not ended with exit code 1 after {seconds:.1f} s")


def case_test(start, case, rc_expected):
    def test(self):
        console = start()
        # Where the console shows the dialogue, its letters are right only
        # with code page 1250 in force.
        shown_ = console.text()
        self.assertTrue(
            MENU not in shown_
            or shown_.startswith(TEXTS["udvozlet"].strip()),
            "the welcome line not in code page 1250")
        rc, ok = case(console)
        self.assertIsNotNone(rc, "no report")
        if rc_expected is not None:
            self.assertEqual(rc, rc_expected, f"exit code {rc:#x}")
        self.assertTrue(ok, repr(console.text()))
    return test


for _name, _start, _case, _rc in CASES:
    setattr(WindowsConsole, "test_" + _name, case_test(_start, _case, _rc))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

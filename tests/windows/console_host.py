"""Wine's console host on a pseudo-terminal: the game as a Windows console
user has it, typed on and read back as the terminal shows it."""
import fcntl
import json
import os
import pty
import re
import select
import signal
import struct
import subprocess
import tempfile
import termios
import time

WORK = tempfile.mkdtemp(prefix="huszonegy-console-")  # the driver's file
WINE = os.environ.get("WINE", "wine")
# The console host writes in the terminal's encoding, which wine takes from
# the locale; its console is then code page 437, as on many Windows systems.
ENV = dict(os.environ, LC_ALL="C.UTF-8", WINEDEBUG="-all")
CTRL_C_EXIT = 0xC000013A



def dialogue_texts():
    """The dialogue's texts that the tests expect, from their one spelling,
    harness/texts.json."""
    path = os.path.join(os.path.dirname(__file__), "..", "harness", "texts.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


TEXTS = dialogue_texts()
MENU = TEXTS["menuszoveg"].split("\n")[0]
QUESTION = TEXTS["kerdes"]
AGAIN = TEXTS["ujrakerdes"]
DISQUALIFIED = TEXTS["kiesett"].split("\n")[-2] + "\n"
TALLY_END = TEXTS["bucsuzo"].split()[-1]  # its last word: the line may be redrawn


def shown(text):
    """The text as the terminal shows it: no escapes, no CRs, no blanks at
    the ends of lines (the host redraws those with cursor moves)."""
    text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07", "", text)
    text = text.replace("\r", "")
    return "\n".join(line.rstrip(" ") for line in text.split("\n"))


def piped(game, keys):
    """The redirected run on the same keys, as the terminal would show it."""
    run = subprocess.run([WINE, game], input=keys.encode("latin-1"),
                         capture_output=True, env=ENV, timeout=60)
    return shown(run.stdout.decode("cp1250"))


class Console:
    """The game on a pseudo-terminal of its own, under wine."""

    def __init__(self, argv, hup_ignored=False, menu=True):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            if hup_ignored:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            os.chdir(WORK)
            os.execvpe(argv[0], argv, ENV)
        # Wide enough that the console host does not wrap a line.
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ,
                    struct.pack("HHHH", 50, 250, 0, 0))
        self.raw = b""
        self.status = None
        # Keys typed before the host's raw mode would be echoed by the
        # terminal: wait for it, and for the menu.
        deadline = time.time() + 60
        while time.time() < deadline:
            open_ = self.read(0.05)
            if (MENU in self.text() or not menu) and (not open_ or not (
                    termios.tcgetattr(self.fd)[3] & termios.ICANON)):
                return
        raise AssertionError("no menu on the console: " + repr(self.text()))

    def read(self, seconds):
        deadline = time.time() + seconds
        while self.fd is not None and time.time() < deadline:
            ready, _, _ = select.select([self.fd], [], [], 0.02)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                data = b""
            if not data:
                return False
            self.raw += data
        return True

    def text(self):
        return shown(self.raw.decode("utf-8", "replace"))

    def type(self, keys):
        os.write(self.fd, keys.encode("utf-8"))

    def wait_for(self, what, count=1, seconds=10):
        deadline = time.time() + seconds
        while self.text().count(what) < count:
            if time.time() > deadline or not self.read(0.05):
                raise AssertionError(f"no {what!r} x{count}: {self.text()!r}")

    def ends_with(self, endings, since=0, seconds=10):
        """Which of the endings the output ends with, once it has grown
        past `since` bytes: the answer to the last key, not the text
        before it."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            for i, ending in enumerate(endings):
                if len(self.raw) > since and self.text().endswith(ending):
                    return i
            self.read(0.05)
        raise AssertionError(f"no end of {endings!r}: {self.text()!r}")

    def finish(self, seconds=10):
        """Waits for the end; returns the driver's report."""
        deadline = time.time() + seconds
        while self.status is None and time.time() < deadline:
            self.read(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = status
        self.read(0.2)
        if self.status is None:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
            raise AssertionError("still running: " + repr(self.text()))
        os.close(self.fd)
        self.fd = None
        m = re.search(r"driver: rc=(\d+) cp=(\d+)/(\d+) mode=(\d+)/(\d+)",
                      self.text())
        if not m:
            return None
        rc, cp0, cp1, mode0, mode1 = map(int, m.groups())
        if (cp0, mode0) != (cp1, mode1):
            raise AssertionError(f"code page {cp0}->{cp1}, "
                                 f"input mode {mode0}->{mode1}")
        return rc

    def dialogue(self):
        """The game's transcript, without the driver's report."""
        return self.text().split("\ndriver: ")[0]

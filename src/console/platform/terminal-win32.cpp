// The Windows console's modes. The texts are Windows-1250 bytes; for a
// console, its output code page is set to 1250 for the run, so the bytes
// show as the letters they are. The C runtime's key read sets the input
// mode to 0 while it waits, so the input mode is saved too. Both are put
// back on every way out: exit (atexit), an uncaught exception (terminate
// handler), and Ctrl-C, Ctrl-Break and the close button (the console
// control handler, signals-win32.cpp).
#include "terminal-win32.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "terminal.h"

namespace {

volatile LONG kodlap = 0;      // the output code page before ours; 0: none
volatile LONG vanmod = 0;      // `bemod` holds the input mode to give back
DWORD bemod = 0;               // the console's input mode before the game
bool billentyuzetrol = false;  // keys come from the console itself

void befejez() {
  terminal_restore();
  std::abort();
}

}  // namespace

void terminal_start() {
  static bool kesz = false;
  if (kesz) return;
  kesz = true;
  // Binary mode: a \n of the texts stays one byte, as on every platform.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  DWORD mod = 0;
  // Keys come from the console whenever standard input is one, also with
  // the output redirected (`huszonegy.exe > file`).
  billentyuzetrol = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0;
  const bool konzolra =
      GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
  if (!billentyuzetrol && !konzolra) return;
  std::atexit(terminal_restore);
  std::set_terminate(befejez);
  if (billentyuzetrol &&
      GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &bemod)) {
    InterlockedExchange(&vanmod, 1);
  }
  if (konzolra) {
    InterlockedExchange(&kodlap, static_cast<LONG>(GetConsoleOutputCP()));
  }
  terminal_signals();
  if (konzolra) SetConsoleOutputCP(1250);
}

void terminal_restore() {
  const LONG regi = InterlockedExchange(&kodlap, 0);
  if (regi != 0) SetConsoleOutputCP(static_cast<UINT>(regi));
  if (InterlockedExchange(&vanmod, 0) != 0) {
    SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), bemod);
  }
}

bool terminal_console_input() { return billentyuzetrol; }

// The Windows console. Keys come from _getch when standard input is the
// console (one code a call; arrows and function keys give a prefix code and
// a second code, each a key press), and as bytes from standard input when
// it is redirected, where _getch would wait on the console instead.
//
// The texts are Windows-1250 bytes. For a console, its output code page is
// set to 1250 for the run, so the bytes show as the letters they are, and
// the previous one is put back on every way out: exit (atexit), an uncaught
// exception (terminate handler), Ctrl-C, Ctrl-Break and the close button
// (console control handler). Redirected output gets the same bytes.
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "console/terminal.h"

namespace {

volatile LONG elozo = 0;  // the console's output code page before ours
bool konzolrol = false;   // keys come from the console itself

BOOL WINAPI vezerles(DWORD) {
  terminal_restore();
  return FALSE;  // the default handler then ends the process
}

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
  konzolrol = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0) {
    InterlockedExchange(&elozo, static_cast<LONG>(GetConsoleOutputCP()));
    std::atexit(terminal_restore);
    std::set_terminate(befejez);
    SetConsoleCtrlHandler(vezerles, TRUE);
    SetConsoleOutputCP(1250);
  }
}

void terminal_restore() {
  const LONG kodlap = InterlockedExchange(&elozo, 0);
  if (kodlap != 0) SetConsoleOutputCP(static_cast<UINT>(kodlap));
}

bool terminal_key(char& c) {
  if (konzolrol) {
    const int kod = _getch();
    // _getch takes Ctrl-C as a key; it ends the game as it does elsewhere,
    // with the status that Windows gives a process ended by Ctrl-C.
    if (kod == 3) {
      terminal_restore();
      ExitProcess(STATUS_CONTROL_C_EXIT);
    }
    c = static_cast<char>(kod);
    return true;
  }
  // 0 is the end of input, -1 a closed or broken standard input.
  return _read(0, &c, 1) == 1;
}

bool terminal_utf8() { return false; }

// The console's control events: Ctrl-C, Ctrl-Break, the close button and
// the end of a session. The handler runs on a thread of its own, so it
// does no more than give the console back its modes and end or pass on.
#include <windows.h>

#include "terminal-win32.h"
#include "terminal.h"

namespace {

BOOL WINAPI vezerles(DWORD esemeny) {
  // Ctrl-C and Ctrl-Break end the game here, whatever the host's default
  // handler would do; the close button and the end of a session go on to
  // it, with the modes given back.
  if (esemeny == CTRL_C_EVENT || esemeny == CTRL_BREAK_EVENT) {
    terminal_interrupted();
  }
  terminal_restore();
  return FALSE;
}

}  // namespace

void terminal_interrupted() {
  terminal_restore();
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

void terminal_signals() { SetConsoleCtrlHandler(vezerles, TRUE); }

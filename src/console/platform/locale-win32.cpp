// The encoding on Windows: always Windows-1250, since the console's output
// code page is set to 1250 for the run (terminal-win32.cpp), and redirected
// output gets the same bytes.
#include "terminal.h"

bool terminal_utf8() { return false; }

// The browser page's terminal. The page's terminal (xterm.js) sends each
// key as it is typed and shows the bytes as they come, so it is in key
// mode for the whole run: there are no modes to set or to give back.
#include "terminal.h"

void terminal_start() {}

void terminal_restore() {}

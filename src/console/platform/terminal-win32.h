// Between the Windows console's modes, its control events and its key
// reads.
#pragma once

// Whether the keys come from the console rather than redirected input.
bool terminal_console_input();

// Installs the handler of the console's control events (signals-win32.cpp).
void terminal_signals();

// Ctrl-C or Ctrl-Break, as a control event or read as a key: the console's
// modes given back, then the end with the status that Windows gives a
// process ended by Ctrl-C (signals-win32.cpp).
[[noreturn]] void terminal_interrupted();

// The platform's terminal: key mode, key reads and the text encoding.
// One implementation a platform, chosen by the build.
#pragma once

// Puts standard input, if it is a terminal, into key mode (one key a read,
// no echo) and arranges that its modes are restored on every way out.
void terminal_start();

// Gives the terminal back its modes; harmless when repeated.
void terminal_restore();

// Reads one key press from standard input; false at the end of input.
bool terminal_key(char& c);

// Whether the user's terminal expects UTF-8 rather than Windows-1250.
bool terminal_utf8();

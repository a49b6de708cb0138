// Between the POSIX terminal's modes, its signals and its key reads.
#pragma once

#include <csignal>

// Before a key is read from standard input: key mode on again, if it was
// given back and the game is in the foreground. False if standard input is
// no terminal that the game manages.
bool terminal_before_key();

// Whether the byte is the terminal's end-of-file key (Ctrl-D unless stty
// says otherwise); never where that key is disabled.
bool terminal_is_eof(char c);

// Key mode (terminal-posix.cpp), each a no-op in the background.
void atvesz();    // key mode on, from the modes read now
void visszaad();  // the user's modes back
void frissit();   // key mode again, from the modes read afresh if changed

// The foreground (foreground-posix.cpp).
bool elol();  // whether the game's process group owns the terminal
// Whether the game is PID 1 of a PID namespace (a container, unshare): the
// system drops every signal whose action there is the default, the stops
// of job control included.
bool elso();
// As PID 1, waits without reading until the game is in the foreground;
// `varva` is the signal mask to wait with.
void elore_var(const sigset_t& varva);

// Installs the handlers of the signals that end, stop and continue the
// game (signals-posix.cpp); `terminalon`: standard input is a terminal.
void jelek(bool terminalon);

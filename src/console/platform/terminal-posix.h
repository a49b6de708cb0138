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
void terminal_take();       // key mode on, from the modes read now
void terminal_give_back();  // the user's modes back
void terminal_refresh();    // key mode again, the modes read afresh if changed

// The foreground (foreground-posix.cpp).
// Whether the game's process group owns the terminal.
bool terminal_foreground();
// Whether the game is PID 1 of a PID namespace (a container, unshare): the
// system drops every signal whose action there is the default, the stops
// of job control included.
bool terminal_pid1();
// As PID 1, waits without reading until the game is in the foreground;
// `varva` is the signal mask to wait with.
void terminal_wait_foreground(const sigset_t& varva);

// Installs the handlers of the signals that end, stop and continue the
// game (signals-posix.cpp); `terminalon`: standard input is a terminal.
void terminal_signals(bool terminalon);

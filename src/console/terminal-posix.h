// Between the POSIX terminal's modes and its key reads.
#pragma once

// Before a key is read from standard input: key mode on again, if it was
// given back and the game is in the foreground. False if standard input is
// no terminal that the game manages.
bool terminal_before_key();

// Whether the byte is the terminal's end-of-file key (Ctrl-D unless stty
// says otherwise); never where that key is disabled.
bool terminal_is_eof(char c);

// The platform's terminal: key mode, key reads, writes and the text
// encoding. One implementation a platform, chosen by the build. It stands
// in for the platform's own interface, so its names are English and carry
// the prefix terminal_, as do those of the platform files' own headers.
#pragma once

#include <cstddef>

// Puts standard input, if it is a terminal, into key mode (one key a read,
// no echo) and arranges that its modes are restored on every way out.
void terminal_start();

// Gives the terminal back its modes; harmless when repeated.
void terminal_restore();

// What one read of a key code gave.
enum class terminal_code {
  end,    // the end of input
  byte,   // a byte; whether it begins a key is for the bytes to say
  first,  // a code that begins a key press (the platform framed it)
  later,  // a later code of the key press before it (likewise)
};

// Reads one code from the descriptor, waiting for it.
terminal_code terminal_key(int fd, char& c);

// Whether a code can be read from the descriptor without waiting.
bool terminal_waiting(int fd);

// Writes all the bytes, waiting where the descriptor is full; false on a
// real failure (a full disk, a closed descriptor, a reader gone).
bool terminal_write(int fd, const char* p, std::size_t n);

// Whether the descriptor is a terminal.
bool terminal_is(int fd);

// Whether the user's terminal expects UTF-8 rather than Windows-1250.
bool terminal_utf8();

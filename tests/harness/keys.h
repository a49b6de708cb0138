// Keys that send several codes, as terminals send them: one record and one
// table, from which the in-process suite and the terminal suite take
// their rows.
#pragma once

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

struct tobbkodos {
  const char* nev;
  std::string kodok;
  bool terminalon;  // in the terminal suite too, whose rows cost more
};

inline void PrintTo(const tobbkodos& k, std::ostream* os) { *os << k.nev; }

inline const std::vector<tobbkodos> tobbkodosak = {
    {"Up", "\x1b[A", true},
    {"PgUp", "\x1b[5~", true},
    {"CtrlLeft", "\x1b[1;5D", false},
    {"F4", "\x1bOS", true},
    {"KeypadK", "\x1bOk", true},
    {"KeypadN", "\x1bOn", true},
    {"KeypadS", "\x1bOs", true},
    {"KeypadI", "\x1bOi", false},
    // Alt+Shift+O sends ESC O, the opening of an SS3 sequence; a control
    // byte after it, the ESC of an Alt+k or a Ctrl-A, is a key of its own.
    {"AltShiftOThenAltK", "\x1bO\x1bk", false},
    {"AltShiftOThenCtrlA", "\x1bO\x01", false},
    {"AltN", "\x1bn", false},
    {"AltK", "\x1bk", false},
    {"TwoByteLetter", "\xC3\xA9", true},
    // The first lead bytes of two- and three-byte letters: § (Shift+0 on a
    // Hungarian keyboard), and अ.
    {"Section", "\xC2\xA7", true},
    {"FirstThreeByteLead", "\xE0\xA4\x85", true},
    {"ThreeByteLetter", "\xE2\x82\xAC", false},
    {"FourByteLetter", "\xF0\x9F\x82\xA1", false},
};

// The rows of the terminal suite.
inline std::vector<tobbkodos> terminalon_is() {
  std::vector<tobbkodos> sorok;
  std::copy_if(tobbkodosak.begin(), tobbkodosak.end(),
               std::back_inserter(sorok),
               [](const tobbkodos& k) { return k.terminalon; });
  return sorok;
}

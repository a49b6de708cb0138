// Dialogue text out, single key presses in.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// The console of one run. Texts are collected and written in one piece
// just before each key read, so that the user sees them all while waiting.
struct konzol {
  std::istream* be = nullptr;  // where keys come from; null: the terminal
  std::ostream* ki = nullptr;  // where the texts go
  bool utf8 = false;           // UTF-8 text rather than Windows-1250 bytes
  std::string puffer;          // text not yet written out
  std::string utolso;          // the last key: empty or one character
};

// Appends a text, given in UTF-8, in the console's encoding.
void ir(konzol& k, std::string_view szoveg);

// Appends a number in decimal.
void ir(konzol& k, std::int32_t szam);

// Writes out the collected text; false once writing has failed.
bool kiurit(konzol& k);

// Reads one key into the last key; false at the end of input, or when the
// text before it could not be written (nobody would see the question).
bool olvas(konzol& k);

// Waits for any key before an end of the program; the end of input
// counts as that key, so the run ends as it would have.
void var(konzol& k);

// Whether the last key is the letter, in lower or upper case.
bool egyezik(const konzol& k, char betu);

// The UTF-8 text in Windows-1250 bytes (letters outside it become '?').
std::string cp1250(std::string_view utf8);

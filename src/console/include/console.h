// Dialogue text out, single key presses in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keys.h"

// The console of one run: keys come from the descriptor `bemeneti` and the
// text goes to `kimeneti`. Texts are collected and written in one piece just
// before each key read, so that the user sees them all while waiting.
struct konzol {
  int bemeneti = 0;            // the keys' descriptor: standard input
  int kimeneti = 1;            // the text's descriptor: standard output
  bool utf8 = false;           // UTF-8 text rather than Windows-1250 bytes
  bool hibas = false;          // a write has failed: nothing more goes out
  std::string puffer;          // text not yet written out
  std::optional<char> utolso;  // the last key, if one was read
  keret kulcs;                 // how far the current key press has come
};

// The console of the process: the user's encoding, and key mode on the
// terminal, if standard input is one, with its modes restored on every way
// out.
konzol megnyit();

// Appends a text, given in UTF-8, in the console's encoding.
void ir(konzol& k, std::string_view szoveg);

// Appends a number in decimal.
void ir(konzol& k, std::int32_t szam);

// Writes out the collected text; false once writing has failed.
bool kiurit(konzol& k);

// Reads one key into the last key; false at the end of input, or when the
// text before it could not be written (nobody would see the question).
// Every code is one key press; a later code of a key that sends several
// matches no letter.
bool olvas(konzol& k);

// Waits for any key before an end of the program and takes the whole key,
// so that nothing of it is left for the next program; the end of input
// counts as that key, so the run ends as it would have.
void var(konzol& k);

// Whether the last key is the letter, in lower or upper case.
bool egyezik(const konzol& k, char betu);

// The UTF-8 text in Windows-1250 bytes: ASCII as it is, the eighteen
// accented letters of Hungarian mapped, and any other letter '?', even one
// that Windows-1250 has (the texts hold none).
std::string cp1250(std::string_view utf8);

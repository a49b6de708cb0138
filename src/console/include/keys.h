// Key presses that send several codes: an escape sequence or a UTF-8
// letter, told by the bytes alone and by whether they came together. Every
// code is still one key press, but only the first can answer a question.
// (The Windows console frames its prefix codes itself: see terminal.h.)
#pragma once

// How far the current key press has come: what its codes so far still
// call for.
struct keret {
  enum class fajta : unsigned char {
    kesz,        // a whole key: the next code begins a new one
    esc,         // ESC: one more code, or the start of a longer sequence
    csi,         // ESC [: parameters up to a final byte
    ss3,         // ESC O: one more code
    tobbbajtos,  // a UTF-8 lead byte: `hatra` continuation bytes
  };
  fajta f = fajta::kesz;
  int hatra = 0;           // UTF-8 continuation bytes still due
  bool folytatas = false;  // the last code was a later code of its key
};

// Whether the key press is still open: a code waiting now would belong to it.
bool nyitott(const keret& k);

// Takes the next byte of input: whether it continues the open key press
// (it came with it), and where the key press stands afterwards.
void lep(keret& k, unsigned char c, bool egyutt);

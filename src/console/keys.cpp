// The multi-code key rule. One key press answers one question, but some
// keys send several codes: an arrow or a function key an escape sequence,
// a letter beyond ASCII its UTF-8 bytes. Only the first code can answer;
// the rest of the sequence answers nothing, so that an arrow's final 'A'
// or 'D' is not taken for a letter. The bytes alone cannot tell a lone
// Escape from the start of a sequence, so a code continues a key press
// only if it came with it (was waiting already, see `olvas`): keys typed
// one by one are each a key of their own.
#include "keys.h"

namespace {

using fajta = keret::fajta;

// What a byte that begins a key press calls for.
keret kezd(unsigned char c) {
  keret k;
  if (c == 0x1B) {
    k.f = fajta::esc;
  } else if (c >= 0xC2 && c <= 0xF4) {
    k.f = fajta::tobbbajtos;
    k.hatra = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
  }
  return k;
}

// Whether the byte can continue the key press, and where it then stands.
bool folytat(keret& k, unsigned char c) {
  switch (k.f) {
    case fajta::esc:
      k.f = c == '[' ? fajta::csi : c == 'O' ? fajta::ss3 : fajta::kesz;
      return true;
    case fajta::csi:
      if (c < 0x20 || c > 0x7E) return false;
      if (c >= 0x40) k.f = fajta::kesz;  // the final byte
      return true;
    case fajta::ss3:
      if (c < 0x20 || c > 0x7E) return false;
      k.f = fajta::kesz;
      return true;
    case fajta::tobbbajtos:
      if ((c & 0xC0) != 0x80) return false;
      if (--k.hatra == 0) k.f = fajta::kesz;
      return true;
    case fajta::kesz:
      break;
  }
  return false;
}

}  // namespace

bool nyitott(const keret& k) { return k.f != fajta::kesz; }

void lep(keret& k, unsigned char c, bool egyutt) {
  if (egyutt && nyitott(k) && folytat(k, c)) {
    k.folytatas = true;
    return;
  }
  k = kezd(c);
}

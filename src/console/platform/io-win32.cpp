// Keys and text on Windows. On the console, keys come from the C runtime's
// wide key read, one code a call: a key without a character (an arrow, a
// function key) gives a prefix code, 0 or E0, and then a second code, which
// the runtime holds back for the next call. Redirected input is read byte
// by byte, where a console read would wait on the console instead.
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <climits>

#include "terminal-win32.h"
#include "terminal.h"

namespace {

constexpr wint_t hibajel = 0xFFFF;  // WEOF: the console read failed

// Whether the prefix value just read was a prefix, not a letter of the
// same value ("à" is E0 too): a prefix's second code is held back by the
// runtime, so its one-code push-back finds its place taken.
bool elotagvolt() {
  if (_ungetwch(0xE0) == hibajel) return true;
  _getwch();  // take our own push-back again
  return false;
}

terminal_code konzolrololvas(char& c) {
  static bool masodik = false;  // the code held back is a second code
  const wint_t w = _getwch();
  if (w == hibajel) return terminal_code::end;  // the console has gone away
  if (masodik) {
    masodik = false;
    c = static_cast<char>(w & 0xFF);
    return terminal_code::later;
  }
  // The console read takes Ctrl-C as a key; it ends the game as the
  // control handler does.
  if (w == 3) terminal_interrupted();
  if ((w == 0 || w == 0xE0) && elotagvolt()) masodik = true;
  // A letter beyond Latin-1 has no 8-bit code: SUB, which answers nothing,
  // rather than a folded ASCII letter that would.
  c = static_cast<char>(w <= 0xFF ? w : 0x1A);
  return terminal_code::first;
}

}  // namespace

terminal_code terminal_key(int fd, char& c) {
  if (fd == 0 && terminal_console_input()) return konzolrololvas(c);
  // 0 is the end of input, -1 a closed or broken standard input.
  return _read(fd, &c, 1) == 1 ? terminal_code::byte : terminal_code::end;
}

bool terminal_waiting(int fd) {
  const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (GetFileType(h) != FILE_TYPE_PIPE) return true;  // a file: all there
  DWORD van = 0;
  return PeekNamedPipe(h, nullptr, 0, nullptr, &van, nullptr) && van > 0;
}

bool terminal_write(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const unsigned resz = n < INT_MAX ? static_cast<unsigned>(n) : INT_MAX;
    const int irt = _write(fd, p, resz);
    if (irt <= 0) return false;
    p += irt;
    n -= static_cast<std::size_t>(irt);
  }
  return true;
}

bool terminal_is(int fd) { return _isatty(fd) != 0; }

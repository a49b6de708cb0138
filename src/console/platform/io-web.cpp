// Keys and text in a browser page; page-web.js is the page's half, and
// says the contract. A key read waits for the page's next key: with
// Asyncify the wasm call stack is put aside until the page hands the key
// over, so the dialogue blocks as on a console while the page goes on. The
// build instruments every function on the way from the dialogue to the key
// read (a little code and time, no change to the source); the rest stays
// as it is.
// The text goes to the page's terminal as the bytes written, in the order
// written.
#include <emscripten.h>

#include <cstdlib>

#include "terminal.h"

namespace {

// The page's keys, one byte a call, and whether one waits already. The
// page is handed the wake-up itself, and calls it with the next key: the
// game then runs on inside the page's own call, which so sees the end of
// the game (exit throws through it) rather than an unhandled rejection.
EM_JS(int, terminal_page_key, (), {
  return Asyncify.handleSleep(
      function(ebreszt) { Module.huszonegyKey(ebreszt); });
});
EM_JS(int, terminal_page_waiting, (), { return Module.huszonegyWaiting(); });
EM_JS(void, terminal_page_write, (const char* p, int n),
      { Module.huszonegyWrite(HEAPU8.slice(p, p + n)); });

constexpr char vegejel = 0x04;        // Ctrl-D: the end of input
constexpr char megszakit = 0x03;      // Ctrl-C: the game ends at once
constexpr int megszakitva = 128 + 2;  // SIGINT's status, as a shell gives it

}  // namespace

terminal_code terminal_key(int, char& c) {
  c = static_cast<char>(terminal_page_key());
  // As on a POSIX terminal in key mode: Ctrl-D at a key read is the end of
  // input, and Ctrl-C ends the game as SIGINT does, with the status a
  // shell gives it.
  if (c == vegejel) return terminal_code::end;
  if (c == megszakit) std::exit(megszakitva);
  return terminal_code::byte;
}

bool terminal_waiting(int) { return terminal_page_waiting() != 0; }

bool terminal_write(int, const char* p, std::size_t n) {
  terminal_page_write(p, static_cast<int>(n));
  return true;
}

// The page is a terminal: the game writes as to one.
bool terminal_is(int) { return true; }

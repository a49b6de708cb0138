// The console of a run: texts collected and written before each key read,
// key presses read and matched against a letter.
#include "console.h"

#include "terminal.h"

konzol megnyit() {
  konzol k;
  k.utf8 = terminal_utf8();
  terminal_start();
  return k;
}

void ir(konzol& k, std::string_view szoveg) {
  if (k.utf8) {
    k.puffer.append(szoveg);
  } else {
    k.puffer.append(cp1250(szoveg));
  }
}

void ir(konzol& k, std::int32_t szam) { k.puffer.append(std::to_string(szam)); }

bool kiurit(konzol& k) {
  if (!k.hibas && !k.puffer.empty()) {
    k.hibas = !terminal_write(k.kimeneti, k.puffer.data(), k.puffer.size());
  }
  k.puffer.clear();
  return !k.hibas;
}

bool olvas(konzol& k) {
  k.utolso.reset();
  k.kulcs.folytatas = false;
  if (!kiurit(k)) return false;
  // A code belongs to the key before it only if it came with it: it is
  // waiting already. Keys typed one by one are each a key of their own.
  // The limit, as in every terminal program: Escape and keys typed ahead
  // while the game was busy read as one key.
  const bool egyutt = nyitott(k.kulcs) && terminal_waiting(k.bemeneti);
  char c = 0;
  switch (terminal_key(k.bemeneti, c)) {
    case terminal_code::end:
      k.kulcs = {};
      return false;
    case terminal_code::byte:
      lep(k.kulcs, static_cast<unsigned char>(c), egyutt);
      break;
    case terminal_code::first:
      k.kulcs = {};
      break;
    case terminal_code::later:
      k.kulcs = {};
      k.kulcs.folytatas = true;
      break;
  }
  k.utolso = c;
  return true;
}

void var(konzol& k) {
  // The farewell and the tally end without a line break; on a terminal the
  // line is ended after the key, so that the shell's prompt starts afresh.
  const bool sorvegre =
      !k.puffer.empty() && k.puffer.back() != '\n' && terminal_is(k.kimeneti);
  // The whole key is taken, so that nothing of it is left for the shell.
  if (olvas(k)) {
    while (nyitott(k.kulcs) && terminal_waiting(k.bemeneti) && olvas(k)) {
    }
  }
  if (sorvegre) {
    ir(k, "\n");
    kiurit(k);
  }
}

bool egyezik(const konzol& k, char betu) {
  // The letters are plain ASCII, lower case; no locale folds them.
  const auto nagy = static_cast<char>(betu - 'a' + 'A');
  return !k.kulcs.folytatas && (k.utolso == betu || k.utolso == nagy);
}

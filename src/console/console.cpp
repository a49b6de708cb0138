#include "console/console.h"

#include <istream>
#include <ostream>

#include "console/terminal.h"

void ir(konzol& k, std::string_view szoveg) {
  if (k.utf8) {
    k.puffer.append(szoveg);
  } else {
    k.puffer.append(cp1250(szoveg));
  }
}

void ir(konzol& k, std::int32_t szam) { k.puffer.append(std::to_string(szam)); }

bool kiurit(konzol& k) {
  if (!k.puffer.empty()) {
    k.ki->write(k.puffer.data(), static_cast<std::streamsize>(k.puffer.size()));
    k.puffer.clear();
  }
  k.ki->flush();
  return !k.ki->fail();
}

bool olvas(konzol& k) {
  k.utolso.clear();
  if (!kiurit(k)) return false;
  char c = 0;
  const bool van =
      k.be != nullptr ? static_cast<bool>(k.be->get(c)) : terminal_key(c);
  if (van) k.utolso.assign(1, c);
  return van;
}

void var(konzol& k) { olvas(k); }

bool egyezik(const konzol& k, char betu) {
  // The letters are plain ASCII, lower case; no locale folds them.
  const auto nagy = static_cast<char>(betu - 'a' + 'A');
  return k.utolso.size() == 1 && (k.utolso[0] == betu || k.utolso[0] == nagy);
}

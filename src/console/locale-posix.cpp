// Which encoding the user's terminal speaks, from the locale: UTF-8 or
// else Windows-1250.
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "console/terminal-posix.h"
#include "console/terminal.h"

bool utf8_nev(std::string_view nev) {
  const std::size_t pont = nev.find('.');
  std::string_view kod = nev;
  if (pont != std::string_view::npos) {
    kod = nev.substr(pont + 1);
    kod = kod.substr(0, kod.find('@'));
  }
  const auto azonos = [kod](std::string_view kisbetus) {
    return kod.size() == kisbetus.size() &&
           std::equal(kod.begin(), kod.end(), kisbetus.begin(),
                      [](char c, char k) {
                        return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == k;
                      });
  };
  return azonos("utf-8") || azonos("utf8");
}

// As the C library decides, from LC_ALL, LC_CTYPE and LANG; where it cannot
// load the locale named (it is not installed), the name still says what the
// user's terminal speaks.
bool terminal_utf8() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* kodlap = nl_langinfo(CODESET);
    return kodlap != nullptr && std::strcmp(kodlap, "UTF-8") == 0;
  }
  for (const char* nev : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* ertek = std::getenv(nev);
    if (ertek != nullptr && *ertek != '\0') return utf8_nev(ertek);
  }
  return false;
}

// Which encoding the user's terminal speaks, from the locale: UTF-8 or
// else Windows-1250.
//
// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty names
// the locale. C, POSIX or none at all is what a system has when nobody chose
// a character set: a bare container, `env -i`. Nearly every terminal then
// speaks UTF-8, and one that speaks another set was set up on purpose with a
// locale that says so. A name that gives its codeset decides by it, with no
// locale file read; only a name without one (hu_HU) asks the C library,
// which knows the codeset of an installed locale. One that is not installed
// names no UTF-8.
#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "terminal.h"

namespace {

bool utf8kod(std::string_view kod) {
  const std::string nev(kod);
  return strcasecmp(nev.c_str(), "utf-8") == 0 ||
         strcasecmp(nev.c_str(), "utf8") == 0;
}

}  // namespace

bool terminal_utf8() {
  const char* nev = nullptr;
  for (const char* valtozo : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* ertek = std::getenv(valtozo);
    if (ertek != nullptr && *ertek != '\0') {
      nev = ertek;
      break;
    }
  }
  if (nev == nullptr || std::strcmp(nev, "C") == 0 ||
      std::strcmp(nev, "POSIX") == 0) {
    return true;
  }
  // The codeset stands between '.' and '@'; "UTF-8" alone is one too.
  const std::string_view egesz = nev;
  const std::size_t pont = egesz.find('.');
  if (pont != std::string_view::npos) {
    const std::string_view kod = egesz.substr(pont + 1);
    return utf8kod(kod.substr(0, kod.find('@')));
  }
  if (utf8kod(egesz)) return true;
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* kodkeszlet = nl_langinfo(CODESET);
  return kodkeszlet != nullptr && std::strcmp(kodkeszlet, "UTF-8") == 0;
}

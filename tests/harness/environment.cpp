// What a started game is given: its environment, with the clock that
// the suite runs under passed on, an argument list, and nothing inherited.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <string_view>

#include "process.h"

extern char** environ;

int kilepes(const folyamat& e) {
  return WIFEXITED(e.status) ? WEXITSTATUS(e.status) : -1;
}

const char* jatekfajl() { return HUSZONEGY_BIN; }

std::vector<std::string> jatek_parancs() {
  std::vector<std::string> szavak;
  const char* burok = std::getenv("HUSZONEGY_TEST_WRAPPER");
  std::istringstream m(burok != nullptr ? burok : "");
  for (std::string resz; m >> resz;) szavak.push_back(resz);
  szavak.emplace_back(jatekfajl());
  return szavak;
}

int lassitas() { return jatek_parancs().size() > 1 ? 10 : 1; }

std::vector<std::string> kornyezet(std::vector<std::string> env) {
  const auto megadva = [&env](std::string_view bejegyzes) {
    const std::string_view nev = bejegyzes.substr(0, bejegyzes.find('=') + 1);
    return std::any_of(env.begin(), env.end(), [nev](const std::string& e) {
      return std::string_view(e).substr(0, nev.size()) == nev;
    });
  };
  std::vector<std::string> kintrol;
  for (char** e = environ; *e != nullptr; ++e) {
    if ((std::strncmp(*e, "LD_PRELOAD=", 11) == 0 ||
         std::strncmp(*e, "FAKETIME", 8) == 0) &&
        !megadva(*e)) {
      kintrol.emplace_back(*e);
    }
  }
  env.emplace_back("PATH=/usr/bin:/bin");
  env.insert(env.end(), kintrol.begin(), kintrol.end());
  return env;
}

std::vector<std::string> orara(std::time_t mp) {
  // Where the build found it; "NOTFOUND" where it did not.
  const std::string konyvtar = HUSZONEGY_FAKETIME;
  if (konyvtar.empty() || konyvtar.ends_with("NOTFOUND")) return {};
  std::tm utc{};
  gmtime_r(&mp, &utc);
  char ido[32];
  std::strftime(ido, sizeof ido, "%Y-%m-%d %H:%M:%S", &utc);
  // A frozen clock, read as UTC.
  std::vector<std::string> env = {"LD_PRELOAD=" + konyvtar,
                                  std::string("FAKETIME=") + ido, "TZ=UTC0",
                                  "FAKETIME_DONT_FAKE_MONOTONIC=1"};
#if defined(__SANITIZE_ADDRESS__)
  // The sanitized game wants its runtime first of all libraries; faketime's
  // is preloaded before it, which is harmless here.
  env.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
#endif
  return env;
}

std::vector<char*> c_tomb(const std::vector<std::string>& szavak) {
  std::vector<char*> envp(szavak.size() + 1, nullptr);
  std::transform(
      szavak.begin(), szavak.end(), envp.begin(),
      [](const std::string& e) { return const_cast<char*>(e.c_str()); });
  return envp;
}

void orokolt_zar() { close_range(3, ~0U, 0); }

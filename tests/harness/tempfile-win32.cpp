// Not the C runtime's tmpfile: it makes its files in the drive's root
// folder, which an ordinary user may not write, and its names can meet
// those of another test process. A name of this process's own in the
// user's temporary folder instead, created exclusively.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>

#include "tempfile.h"

std::FILE* ideiglenes() {
  static unsigned sorszam = 0;
  char mappa[MAX_PATH + 1];
  const DWORD n = GetTempPathA(sizeof mappa, mappa);
  if (n == 0 || n > MAX_PATH) return nullptr;
  for (int proba = 0; proba < 100; ++proba) {
    const std::string nev = std::string(mappa) + "huszonegy-" +
                            std::to_string(GetCurrentProcessId()) + "-" +
                            std::to_string(++sorszam) + ".tmp";
    const int fd = _open(
        nev.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
        _S_IREAD | _S_IWRITE);
    if (fd >= 0) return _fdopen(fd, "w+b");
  }
  return nullptr;
}

std::size_t helyzete(int fd) {
  return static_cast<std::size_t>(_lseek(fd, 0, SEEK_CUR));
}

// The harness's temporary files on POSIX systems: one made and removed
// by the C library, and a descriptor's read position.
#include <unistd.h>

#include "tempfile.h"

std::FILE* ideiglenes() { return std::tmpfile(); }

std::size_t helyzete(int fd) {
  return static_cast<std::size_t>(lseek(fd, 0, SEEK_CUR));
}

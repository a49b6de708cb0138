// Temporary files for a run's keys and text, one implementation a
// platform.
#pragma once

#include <cstddef>
#include <cstdio>

// A new, empty file of the caller's own, opened for reading and writing in
// binary, removed when it is closed; null if none could be made.
std::FILE* ideiglenes();

// Where the descriptor's next read or write begins.
std::size_t helyzete(int fd);

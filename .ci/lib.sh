# The shell that CI's scripts share: sourced from the top of the tree,
# never run.
# shellcheck shell=bash

fail() {
  echo "$*" >&2
  exit 1
}

# The project's version, as the top CMakeLists.txt gives it.
project_version() { cmake -P cmake/version.cmake; }

# CI's machine has every tool installed, so a skip there means that a check
# silently stopped running: the last test run in the build folder given
# must have skipped nothing. Each skip is named, with its reason.
no_skips() {
  local skipped names
  skipped=$(bash tests/skipped.sh "$1")
  echo "$skipped"
  names=$(sed -n 's/^skipped: \([^:]*\):.*/\1/p' <<<"$skipped" | tr '\n' ' ')
  [ -z "$names" ] || fail "tests were skipped in $1, where every tool is installed: $names"
}

# faketime's library, as the build found it (cmake/faketime.cmake), in the
# default build's cache; configured first where there is none.
faketime_library() {
  local lib
  [ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
  lib=$(sed -n 's/^FAKETIME_LIBRARY:FILEPATH=//p' build/default/CMakeCache.txt)
  [ -f "$lib" ] || fail "faketime's library is not installed (the build found '$lib')"
  echo "$lib"
}

# The Windows artifacts (the exe, the ZIP, the MSI and their sums) in the
# build/mingw/ of the tree we are in, without the tests: the one recipe,
# for the MSI's upgrade check and the reproducibility check.
windows_artifacts() {
  cmake --preset mingw -DBUILD_TESTING=OFF >/dev/null
  cmake --build --preset mingw >/dev/null
  cpack --preset mingw >/dev/null
}

# The user that builds as a build daemon does (sbuild in unshare mode,
# makepkg, which will not run as root), with a range of ids of its own to
# map; made the first time. Prints its name.
build_user() {
  local user=huszonegy-build
  id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
  touch /etc/subuid /etc/subgid
  grep -q "^$user:" /etc/subuid || usermod --add-subuids 300000-365535 "$user"
  grep -q "^$user:" /etc/subgid || usermod --add-subgids 300000-365535 "$user"
  echo "$user"
}

# Plays the golden piped run, rules then quit, with the command given (a
# game, or wine and a game), by the harness's own script: the output byte
# for byte, the status and an empty standard error.
plays_golden() {
  local out
  out=$(mktemp)
  local IFS=';'
  cmake "-DGAME=$*" -DKEYS=tests/golden/rules-quit.keys \
    -DEXPECTED=tests/golden/rules-quit.out -DSTATUS=1 "-DOUT=$out" \
    -P tests/harness/piped_run.cmake
  rm -f "$out"
  echo "$* plays the piped run"
}

#!/usr/bin/env bash
# Two clean builds of the committed tree, from clones at different paths, at
# different times and in different time zones, with no SOURCE_DATE_EPOCH
# set, must give byte-identical packages: the .deb, and with MinGW-w64 the
# .exe and the .zip. Usage: tests/reproducible.sh [deb] [win]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
what=${*:-deb win}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

build() {  # directory, time zone
  local dir=$1
  git clone -q "$repo" "$dir"
  (
    cd "$dir"
    export TZ=$2
    if [[ $what == *deb* ]]; then
      cmake --preset package -DBUILD_TESTING=OFF >/dev/null
      cmake --build --preset package >/dev/null
      cpack --preset package >/dev/null
    fi
    if [[ $what == *win* ]]; then
      cmake --preset mingw -DBUILD_TESTING=OFF >/dev/null
      cmake --build --preset mingw >/dev/null
      cpack --preset mingw >/dev/null
    fi
  )
}

build "$work/first" UTC
sleep 2  # a later second, for any time that leaks in
build "$work/second/clone" Pacific/Kiritimati

fail=0
files=()
[[ $what == *deb* ]] && files+=(build/package/huszonegy_*.deb build/package/SHA256SUMS)
[[ $what == *win* ]] && files+=(build/mingw/huszonegy.exe build/mingw/huszonegy-*-win64.zip build/mingw/SHA256SUMS)
for pattern in "${files[@]}"; do
  a=$(cd "$work/first" && ls $pattern)
  if cmp -s "$work/first/$a" "$work/second/clone/$a"; then
    echo "same:    $a $(sha256sum <"$work/first/$a" | cut -c1-16)"
  else
    echo "DIFFERS: $a"
    fail=1
  fi
done
exit $fail

#!/usr/bin/env bash
# Two clean builds of the committed tree, from clones at different paths, at
# different times, in different time zones and under different umasks, with
# no SOURCE_DATE_EPOCH set, must give byte-identical packages: the Debian
# source and binary packages, and with MinGW-w64 the .exe, the .zip and
# the .msi (the MSI's summary dates are the release's only where faketime
# is installed; without it they are the build's, and it differs), and with
# Emscripten the browser page's site and its ZIP.
# Usage: tests/reproducible.sh [deb] [win] [web]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=.ci/lib.sh
. "$repo/.ci/lib.sh"
what=${*:-deb win web}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

build() {  # directory, time zone, umask
  local dir=$1
  mkdir -p "$dir"
  git clone -q "$repo" "$dir/huszonegy"
  (
    cd "$dir/huszonegy"
    export TZ=$2
    umask "$3"
    if [[ $what == *deb* ]]; then
      DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc >"$dir/deb.log" 2>&1 ||
        { cat "$dir/deb.log"; exit 1; }
    fi
    if [[ $what == *win* ]]; then
      windows_artifacts
    fi
    if [[ $what == *web* ]]; then
      (cd web && npm ci --no-audit --no-fund >/dev/null)
      cmake --preset web -DBUILD_TESTING=OFF >/dev/null
      cmake --build --preset web >/dev/null
    fi
  )
}

build "$work/first" UTC 022
sleep 2  # a later second, for any time that leaks in
build "$work/second/clone" Pacific/Kiritimati 002

fail=0
files=()
if [[ $what == *deb* ]]; then
  files+=(huszonegy_*.dsc huszonegy_*.tar.xz huszonegy_*.deb huszonegy-dbgsym_*.deb)
fi
if [[ $what == *win* ]]; then
  files+=(huszonegy/build/mingw/huszonegy.exe huszonegy/build/mingw/huszonegy-*-win64.zip
    huszonegy/build/mingw/huszonegy-*-win64.msi huszonegy/build/mingw/SHA256SUMS)
fi
if [[ $what == *web* ]]; then
  files+=(huszonegy/build/web/huszonegy-*-web.zip)
fi
for pattern in "${files[@]}"; do
  # shellcheck disable=SC2086 # the pattern is a glob, to be expanded
  a=$(cd "$work/first" && ls $pattern)
  if cmp -s "$work/first/$a" "$work/second/clone/$a"; then
    echo "same:    $a $(sha256sum <"$work/first/$a" | cut -c1-16)"
  else
    echo "DIFFERS: $a"
    fail=1
  fi
done
exit $fail

#!/usr/bin/env bash
# The installed tree as the desktop and man see it: the desktop entry, the
# AppStream metainfo (its release that of debian/changelog), both manual
# pages, and the icons at the sizes their folders name. Every finding, and
# every warning on standard error, fails.
# Usage: tests/installed.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
# The checks are of files, not of time: a faked clock (faketime, as under
# reprotest) has no business here, and its library breaks man's pipeline
# where it cannot make its semaphore.
unset LD_PRELOAD FAKETIME
build=$1
src=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
id=org.example.huszonegy

quiet() {  # runs the command; any output on standard error fails
  local err
  err=$("$@" 2>&1 >/dev/null) || { echo "FAILED: $*"; echo "$err"; return 1; }
  if [ -n "$err" ]; then echo "WARNED: $*"; echo "$err"; return 1; fi
}

out=$(desktop-file-validate "$share/applications/$id.desktop")
[ -z "$out" ] || { echo "$out"; exit 1; }
appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$share/metainfo/$id.metainfo.xml"

# The newest release is the changelog's newest entry.
version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$src/debian/changelog")
date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$src/debian/changelog" | head -1)" +%F)
grep -q "<release version=\"$version\" date=\"$date\">" "$share/metainfo/$id.metainfo.xml" ||
  { echo "metainfo: no release $version of $date"; exit 1; }

en=$share/man/man6/huszonegy.6
hu=$share/man/hu/man6/huszonegy.6
for page in "$en" "$hu"; do
  mandoc -Tlint -W warning "$page"
done
# English in the C locale: plain ASCII and no troff warning.
quiet env LC_ALL=C MANWIDTH=80 man -l "$en"
LC_ALL=C MANWIDTH=80 man -l "$en" 2>/dev/null | LC_ALL=C grep -q 'twenty-one'
if LC_ALL=C MANWIDTH=80 man -l "$en" 2>/dev/null | LC_ALL=C grep -q '[^ -~]'; then
  echo "the English page renders letters outside ASCII under LC_ALL=C"; exit 1
fi
# Hungarian in a UTF-8 locale, with its letters.
quiet env LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$hu"
magyar=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$hu" 2>/dev/null)
grep -q 'billentyű' <<<"$magyar" && grep -q 'kilépés előtti' <<<"$magyar"
for page in "$en" "$hu"; do
  if MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q BSD; then
    echo "$page names BSD"; exit 1
  fi
done

[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ]
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$png" | grep -q "PNG image data, $size x $size," ||
    { echo "$png is not $size pixels"; exit 1; }
done
echo "installed tree: clean"

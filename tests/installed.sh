#!/usr/bin/env bash
# The installed tree as the desktop and man see it: the desktop entry, the
# AppStream metainfo (its newest release the project's), both manual
# pages, and the icons at the sizes their folders name. Every finding, and
# every warning on standard error, fails. Without appstream-util (Fedora's
# checker) the rest is checked and the test reports itself skipped, naming
# it.
# Usage: tests/installed.sh BUILD-DIR SOURCE-DIR VERSION RELEASE-DATE (the
# project's, as the top CMakeLists.txt gives them)
set -euo pipefail
# The checks are of files, not of time: a faked clock (faketime, as under
# reprotest) has no business here, and its library breaks man's pipeline
# where it cannot make its semaphore.
unset LD_PRELOAD FAKETIME
build=$1
src=$2
version=$3
date=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
id=org.example.huszonegy

# The page as man shows it in the locale; a warning on standard error (man
# exits 0 even when troff warns) fails.
render() {
  local out
  out=$(LC_ALL=$1 MANWIDTH=80 man -l "$2" 2>"$root/err") ||
    { echo "man -l $2 failed under LC_ALL=$1" >&2; cat "$root/err" >&2; exit 1; }
  if [ -s "$root/err" ]; then
    echo "man -l $2 warns under LC_ALL=$1:" >&2; cat "$root/err" >&2; exit 1
  fi
  printf '%s\n' "$out"
}

out=$(desktop-file-validate "$share/applications/$id.desktop")
[ -z "$out" ] || { echo "$out"; exit 1; }
# Launched by its installed path, whatever the launcher's PATH.
exec_path=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
case $exec_path in
  "$root"/usr/*/huszonegy) [ -x "$exec_path" ] ||
    { echo "desktop entry: $exec_path is not the installed game"; exit 1; } ;;
  *) echo "desktop entry: Exec=$exec_path is not the installed path"; exit 1 ;;
esac
# The catalogue takes the icon from the desktop entry that the metainfo
# launches; Fedora's checker refuses a stock icon in the metainfo itself.
grep -q "^Icon=$id$" "$share/applications/$id.desktop" ||
  { echo "desktop entry: no Icon=$id"; exit 1; }
# appstreamcli passes pedantic findings and infos: every finding fails
# here, but the two infos of carrying both <developer> (AppStream 1.0) and
# the older <developer_name> (0.16, bookworm's) on purpose: 0.16 knows no
# <developer>, and 1.0 calls <developer_name> deprecated.
said=$(LC_ALL=C appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml") ||
  { echo "$said"; echo "appstreamcli: the metainfo is not valid"; exit 1; }
echo "$said"
other=$(grep -E '^[EWIP]: ' <<<"$said" |
  grep -vE '^I: [^ ]+ (unknown-tag developer|developer-name-tag-deprecated)$' || true)
[ -z "$other" ] || { echo "appstreamcli: a finding in the metainfo"; exit 1; }
missing=
if command -v appstream-util >/dev/null; then
  appstream-util validate-relax --nonet "$share/metainfo/$id.metainfo.xml"
else
  missing=appstream-util
fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$share/metainfo/$id.metainfo.xml" ||
  { echo "metainfo: it does not launch $id.desktop"; exit 1; }

# The newest release is the project's.
grep -q "<release version=\"$version\" date=\"$date\">" "$share/metainfo/$id.metainfo.xml" ||
  { echo "metainfo: no release $version of $date"; exit 1; }

en=$share/man/man6/huszonegy.6
hu=$share/man/hu/man6/huszonegy.6
# Both pages name that version and its date in their footer.
dd=$(LC_ALL=C date -u -d "$date" '+%B %-d, %Y')
for page in "$en" "$hu"; do
  grep -qx "\.Os huszonegy $version" "$page" ||
    { echo "$page: no .Os huszonegy $version"; exit 1; }
  grep -qx "\.Dd $dd" "$page" || { echo "$page: no .Dd $dd"; exit 1; }
done
for page in "$en" "$hu"; do
  mandoc -Tlint -W warning "$page"
done
# English in the C locale, in plain ASCII; Hungarian in a UTF-8 locale,
# with its letters. Neither names BSD in its header or footer.
english=$(render C "$en")
magyar=$(render C.UTF-8 "$hu")
grep -q 'twenty-one' <<<"$english" ||
  { echo "the English page renders without 'twenty-one'"; exit 1; }
if LC_ALL=C grep -q '[^ -~]' <<<"$english"; then
  echo "the English page renders letters outside ASCII under LC_ALL=C"; exit 1
fi
for word in 'billentyű' 'kilépés előtti'; do
  grep -q "$word" <<<"$magyar" ||
    { echo "the Hungarian page renders without '$word'"; exit 1; }
done
if grep -q BSD <<<"$english$magyar"; then
  echo "a manual page names BSD"; exit 1
fi

[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || { echo "no scalable icon"; exit 1; }
read -ra sizes <"$src/data/icons/sizes"
for size in "${sizes[@]}"; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  grep -q "PNG image data, $size x $size," <<<"$(file "$png")" ||
    { echo "$png is not $size pixels"; exit 1; }
done
if [ -n "$missing" ]; then
  echo "skipped: $missing is not installed; the other checks passed"
  exit 0
fi
echo "installed tree: clean"

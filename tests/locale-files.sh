#!/usr/bin/env bash
# Where the locale's name says its codeset, or is C, POSIX or unset, the
# game decides from the name and opens no locale file; only a name without
# a codeset loads the locale. The opens are counted with strace.
set -eu
game=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
opens() {  # the environment, as env takes it
  printf nx | env -i "$@" strace -f -qq -e trace=open,openat -o "$log" \
    "$game" >/dev/null || true
  grep -cE 'locale|gconv|LC_' "$log" || true
}
fail=0
for setting in "" LC_ALL=C LC_ALL=POSIX LANG=C.UTF-8 LANG=hu_HU.UTF-8 \
  LANG=en_US.UTF-8 LANG=hu_HU.ISO-8859-2 "LC_ALL=C LANG=hu_HU"; do
  # shellcheck disable=SC2086 # each setting is zero, one or two words
  n=$(opens $setting)
  echo "${setting:-no locale variable}: $n locale files opened"
  [ "$n" -eq 0 ] || { grep -E 'locale|gconv|LC_' "$log"; fail=1; }
done
# The check itself sees a load: a name without a codeset asks for one.
n=$(opens LANG=hu_HU)
echo "LANG=hu_HU: $n opens of locale files"
[ "$n" -gt 0 ] || { echo "strace saw no locale lookup for hu_HU"; fail=1; }
exit $fail

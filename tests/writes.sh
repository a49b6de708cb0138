#!/usr/bin/env bash
# The texts before a key leave in one write: a piped session makes at most
# one write to standard output per key read, plus one at the end, as strace
# counts them. The session is KEYS where given (bench/run's), else a long
# one of this test's own that shows the rules again and again, so that no
# deal can cut it short; OUT keeps what the game wrote.
# Usage: tests/writes.sh GAME [KEYS [OUT]]
set -eu
game=$1
keys=${2:-}
out=${3:-/dev/null}
log=$(mktemp)
own=$(mktemp)
trap 'rm -f "$log" "$own"' EXIT
if [ -z "$keys" ]; then
  { head -c 600 /dev/zero | tr '\0' s; printf 'nx'; } >"$own"
fi
LC_ALL=hu_HU.ISO-8859-2 strace -f -qq -e trace=read,write,writev -o "$log" \
  "$game" <"${keys:-$own}" >"$out" || true
reads=$(grep -c '^[0-9]* *read(0,' "$log" || true)
writes=$(grep -cE '^[0-9]* *(write|writev)\(1,' "$log" || true)
echo "key reads: $reads, writes: $writes (at most $((reads + 1)) allowed)"
# A count of nothing is no figure: strace must have seen the session.
[ "$reads" -gt 0 ] || { echo "strace saw no key read"; exit 1; }
if [ -z "$keys" ] && [ "$reads" -ne 602 ]; then
  echo "expected the session's 602 key reads"
  exit 1
fi
if [ "$writes" -lt 1 ] || [ "$writes" -gt $((reads + 1)) ]; then
  echo "expected between 1 and $((reads + 1)) writes"
  exit 1
fi

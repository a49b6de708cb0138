#!/usr/bin/env bash
# The texts before a key leave in one write: a long piped session makes at
# most one write to standard output per key read, plus one at the end. The
# session shows the rules again and again, so that no deal can cut it short.
set -eu
game=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
{ head -c 600 /dev/zero | tr '\0' s; printf 'nx'; } |
  LC_ALL=hu_HU.ISO-8859-2 strace -qq -e trace=read,write,writev -o "$log" "$game" >/dev/null || true
reads=$(grep -c '^read(0,' "$log" || true)
writes=$(grep -cE '^(write|writev)\(1,' "$log" || true)
echo "key reads: $reads, writes: $writes"
if [ "$reads" -ne 602 ] || [ "$writes" -lt 1 ] || [ "$writes" -gt $((reads + 1)) ]; then
  echo "expected 602 key reads and between 1 and $((reads + 1)) writes"
  exit 1
fi

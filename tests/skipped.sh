#!/usr/bin/env bash
# Prints each skipped test of the last ctest run in the build folder with
# its reason, since ctest shows a test's output only when it fails, and a
# build log would list the skips without a word on why. With --count, only
# how many were skipped.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || { echo "no test log in $1" >&2; exit 1; }
awk -v only_count="${2:-}" '
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name);
                             sub(/  # GetParam.*/, "", name); why = ""; keep = 0 }
  /^<end of output>$/ { keep = 0 }
  keep && /^\[  SKIPPED \]/ { keep = 0 }
  keep { why = why (why == "" ? "" : " ") $0 }
  /: Skipped$/ { keep = 1 }
  /^skipped: / { why = substr($0, 10) }
  /^Skip regular expression found in output/ {
    n++; if (only_count == "") print "skipped: " name ": " why }
  END { if (only_count != "") print n + 0
        else print (n + 0) " tests skipped" }
' "$log"

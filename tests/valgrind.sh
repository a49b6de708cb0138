#!/usr/bin/env bash
# The built game under valgrind, on piped runs that reach every way out:
# each must end without a memory error or a definite leak.
set -u
game=$1
fail=0
run() {  # name, then the redirections as a shell fragment
  local name=$1 redir=$2 rc
  eval "valgrind -q --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite \"$game\" $redir" 2>/tmp/valgrind.$$
  rc=$?
  if [ "$rc" -eq 99 ] || [ -s /tmp/valgrind.$$ ]; then
    echo "FAIL $name (status $rc)"; cat /tmp/valgrind.$$; fail=1
  else
    echo "ok   $name (status $rc)"
  fi
}
run rules-and-quit   "< <(printf 'sSxnq') >/dev/null"
run disqualified     "< <(printf 'knq') >/dev/null"
run many-rounds      "< <(printf 'k%.0s' 1; printf 'i%.0s' {1..300}) >/dev/null"
run end-of-input     "</dev/null >/dev/null"
run closed-input     "<&- >/dev/null"
run full-device      "< <(printf 'sn ') >/dev/full"
run closed-output    "< <(printf 'sn ') >&-"
rm -f /tmp/valgrind.$$
exit $fail

#!/usr/bin/env bash
# Starts, or ends, the one Wine server that the test prefix PREFIX keeps for the whole test run:
#   tools/win/wine-server.sh PREFIX start|stop
# Debian's server ends the moment its last program does, so a suite that starts program after
# program started a server and Wine's services anew each time: about a second apiece on a loaded
# two-core machine, and a program that came while the last server was going down could fail at
# once. The kept server also ends by itself KEEP seconds after its last program, so that a run cut
# short leaves nothing behind for long.
set -euo pipefail
run=$(dirname "${BASH_SOURCE[0]}")/wine-run.sh
prefix=${1:?usage: wine-server.sh PREFIX start|stop}
KEEP=300

case ${2:?usage: wine-server.sh PREFIX start|stop} in
  start)
    # Whatever server a run cut short left behind goes first.
    "$run" "$prefix" wineserver -k || true
    "$run" "$prefix" wineserver -w
    # The server and Wine's services (which start with the first program) keep the output they
    # were started with open as long as the server lives: here that is a log, not the pipe ctest
    # reads, which it would wait on to close.
    log=$prefix.log
    { "$run" "$prefix" wineserver -p$KEEP && "$run" "$prefix" cmd /c exit; } </dev/null >"$log" 2>&1 ||
      { cat "$log" >&2; exit 1; }
    ;;
  stop)
    "$run" "$prefix" wineserver -k || true
    ;;
  *)
    echo "usage: wine-server.sh PREFIX start|stop" >&2
    exit 2
    ;;
esac

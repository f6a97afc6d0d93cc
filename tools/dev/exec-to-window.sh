#!/usr/bin/env bash
# Exec to the first mapped window: starts BUILD's tesserine RUNS times (7 by default) on a private
# Xvfb, in its game folder with a scratch configuration, and prints each run's time from the fork
# to the window's MapNotify and their median (BUILD/exec-to-window, built with the benchmarks).
# Usage: bash tools/dev/exec-to-window.sh BUILD [RUNS]
set -euo pipefail

BUILD=$(cd "${1:?usage: exec-to-window.sh BUILD [RUNS]}" && pwd)
RUNS=${2:-7}
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
trap 'end_session; rm -rf "$WORK"' EXIT
fail() {
  echo "exec-to-window: $*" >&2
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/x11/session.sh"

[[ -x $BUILD/exec-to-window && -x $BUILD/tesserine ]] || fail "build the game and the benchmarks in $BUILD first (make build)"
export XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORM=xcb
start_xvfb
echo "load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
cd "$BUILD/game"
"$BUILD/exec-to-window" "$RUNS" "$BUILD/tesserine" 2>/dev/null

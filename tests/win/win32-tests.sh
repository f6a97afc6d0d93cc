#!/usr/bin/env bash
# The Windows front end's own tests (win32_tests.exe) under Wine on a private Xvfb, since they make
# windows, in the prefix that programs with a display use (a running Wine keeps the display it
# first met), which is ended afterwards.
# Usage: bash win32-tests.sh WINDOWS_BUILD_DIR
set -euo pipefail
WINBUILD=$(cd "${1:?usage: win32-tests.sh WINDOWS_BUILD_DIR}" && pwd)
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  WINEPREFIX=$WINBUILD/wineprefix-x wineserver -k 2>/dev/null || true
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "win32 tests: $*" >&2
  exit 1
}
source "$ROOT/tests/x11/session.sh"
start_xvfb
"$ROOT/tools/win/wine-run.sh" "$WINBUILD/wineprefix-x" "$WINBUILD/win32_tests.exe"

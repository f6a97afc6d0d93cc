#!/usr/bin/env bash
# A long random play of the whole game through the sim (soak.py beside this file) for SOAK_SECONDS
# of real time, 300 by default. Run it in the packed game folder, as `make soak` does. The sim
# plays in a scratch folder that shares the game's data, so the CGs it saves land there. Exits
# non-zero at the first fault, showing the last commands, and keeps the session logs that replay it.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GAME=$(pwd)
SIM=$(cd "$GAME/.." && pwd)/tesserine-sim
SECONDS_TO_PLAY=${SOAK_SECONDS:-300}

[[ -x $SIM && -f $GAME/data/kelbo_t.red ]] ||
  { echo "run.sh runs in a packed game folder beside tesserine-sim (make soak)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "the soak needs python3" >&2; exit 2; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tess-soak-XXXXXX")
ln -s "$GAME/data" "$WORK/data"
cp "$GAME/readme.txt" "$WORK/"
mkdir "$WORK/logs"
export QT_QPA_PLATFORM=offscreen

# The driver stops itself; the outer limit only guards against the driver itself hanging.
status=0
(cd "$WORK" && timeout --kill-after=10 $((SECONDS_TO_PLAY + 180)) \
  python3 "$HERE/soak.py" "$SIM" "$SECONDS_TO_PLAY" "$WORK/logs") || status=$?
if [[ $status == 0 ]]; then
  rm -rf "$WORK"
else
  echo "soak: failed (exit code $status); the logs are kept in $WORK/logs" >&2
fi
exit "$status"

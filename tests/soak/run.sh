#!/usr/bin/env bash
# A long random play of the whole game for SOAK_SECONDS of real time (300 by default): SOAK_JOBS
# parallel workers (2 by default) play through the sim over whole and damaged game folders
# (soak.py), and for SOAK_WINDOW_SECONDS of it (a fifth by default; 0 for none) the real window
# is played under a private Xvfb (window.sh). With SOAK_SESSIONS=N the workers play N sessions in
# all instead, for as long as they take (unless SOAK_SECONDS is given too), and the window only
# for SOAK_WINDOW_SECONDS if given; SOAK_STEPS=N caps each session at N steps, so that many
# sessions fit in an hour:
#   make soak SOAK_SESSIONS=10000 SOAK_STEPS=20 SOAK_JOBS=4
# Every session is profiled; the summary gives the longest handler and the share over budget.
# Run it in the packed game folder, as `make soak` does. Exits non-zero at the first fault of any
# part, showing the last commands, and keeps the folders and logs that replay it; after a pass it
# keeps only the command logs of the whole-folder sessions that went over a budget.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GAME=$(pwd)
BIN=$(cd "$GAME/.." && pwd)
SESSIONS=${SOAK_SESSIONS:-}
STEPS=${SOAK_STEPS:-}
SECONDS_TO_PLAY=${SOAK_SECONDS:-$([[ -n $SESSIONS ]] && echo 0 || echo 300)}
JOBS=${SOAK_JOBS:-2}
WINDOW_SECONDS=${SOAK_WINDOW_SECONDS:-$((SECONDS_TO_PLAY / 5))}
TABLES=$HERE/../../src/gfx/ArchiveTables.h

[[ -x $BIN/tesserine-sim && -f $GAME/data/kelbo_t.red ]] ||
  { echo "run.sh runs in a packed game folder beside tesserine-sim (make soak)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "the soak needs python3" >&2; exit 2; }
if ((WINDOW_SECONDS > 0)) && { ! command -v Xvfb || ! command -v xdotool; } >/dev/null; then
  echo "soak: no Xvfb or xdotool: the real window is left out" >&2
  WINDOW_SECONDS=0
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tess-soak-XXXXXX")
export QT_QPA_PLATFORM=offscreen
echo "soak: $SECONDS_TO_PLAY s (0: no limit), ${SESSIONS:-any number of} sessions of ${STEPS:-any number of} steps," \
  "$JOBS workers, the window for $WINDOW_SECONDS s; load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; in $WORK"

# Each part stops itself; the outer limit only guards against a part that hangs (none when the
# sessions, not the time, end the play).
limit=$((SECONDS_TO_PLAY > 0 ? SECONDS_TO_PLAY + 180 : 0))
pids=()
for ((w = 0; w < JOBS; w++)); do
  mkdir "$WORK/$w"
  timeout --kill-after=10 $limit python3 "$HERE/soak.py" "$BIN/tesserine-sim" "$GAME" "$TABLES" \
    "$SECONDS_TO_PLAY" "$WORK/$w" "$w" "$JOBS" "$SESSIONS" "$STEPS" >"$WORK/$w.log" 2>&1 &
  pids+=($!)
done
if ((WINDOW_SECONDS > 0)); then
  mkdir "$WORK/window"
  timeout --kill-after=10 $((WINDOW_SECONDS + 180)) bash "$HERE/window.sh" "$BIN/tesserine" "$GAME" "$WINDOW_SECONDS" \
    "$WORK/window" >"$WORK/window.log" 2>&1 &
  pids+=($!)
fi

status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$WORK"/*.log
for ((w = 0; w < JOBS; w++)); do cp "$WORK/$w/$w.json" "$WORK/" 2>/dev/null || true; done
python3 "$HERE/soak.py" --summary "$WORK" || status=1
echo "soak: load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ $status == 0 ]]; then
  kept=$(find "$WORK" -path '*/over-budget/*.sim' | wc -l)
  if ((kept > 0)); then
    mkdir "$WORK.over-budget"
    find "$WORK" -path '*/over-budget/*.sim' -exec mv {} "$WORK.over-budget/" \;
    echo "soak: the command logs of the $kept whole-folder sessions over a budget are in $WORK.over-budget;" \
      "each replays alone with: cp -r $GAME /tmp/g && $BIN/tesserine-sim --game-dir /tmp/g --profile P.json LOG"
  fi
  rm -rf "$WORK"
  echo "soak: passed"
else
  echo "soak: failed; the folders and logs are kept in $WORK" >&2
fi
exit "$status"

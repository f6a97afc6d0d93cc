#!/bin/bash
# make fuzz: runs the BMP and the script targets side by side for the same time, each with its own
# workers sharing its corpus (libFuzzer's fork mode), then says how many inputs each ran and what
# it found. Fails when either target found anything (a crash, a sanitizer report, a timeout or an
# input that ran out of memory) or could not run.
#   fuzz/run.sh BUILD SECONDS BMP_WORKERS SCRIPT_WORKERS SCRIPT_MAX_LEN
# Each target's output goes to BUILD/TARGET.log, its corpus to BUILD/corpus/TARGET and what it
# finds to BUILD/findings/TARGET.
set -u
build=$1 seconds=$2 bmpWorkers=$3 scriptWorkers=$4 scriptMaxLen=$5
targets=(fuzz_bmp fuzz_script)
declare -A workers=([fuzz_bmp]=$bmpWorkers [fuzz_script]=$scriptWorkers)
declare -A extra=([fuzz_bmp]="" [fuzz_script]="-max_len=$scriptMaxLen")
declare -A pids

stop() {
  kill "${pids[@]}" 2>/dev/null
  exit 130
}
trap stop INT TERM

for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  echo "== $t: ${workers[$t]} workers, $seconds s, output in $build/$t.log"
  # shellcheck disable=SC2086  # the extra flags are none or one word
  "$build/$t" -fork="${workers[$t]}" -max_total_time="$seconds" -timeout=30 ${extra[$t]} \
    -artifact_prefix="$(realpath "$build/findings/$t")/" "$build/corpus/$t" "fuzz/seeds/$t" >"$build/$t.log" 2>&1 &
  pids[$t]=$!
done

failed=0 findings=0 summary=()
for t in "${targets[@]}"; do
  wait "${pids[$t]}" || failed=1
  # The fork mode's status lines: "#RUNS: cov: ... exec/s RATE oom/timeout/crash: O/T/C time: Ss ..."
  last=$(grep -E '^#[0-9]+: cov:' "$build/$t.log" | tail -1)
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
  read -r ooms timeouts crashes < <(sed -E 's#.*oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+).*#\1 \2 \3#' <<<"$last")
  saved=$(find "$build/findings/$t" -type f | wc -l)
  found=$((${ooms:-0} + ${timeouts:-0} + ${crashes:-0}))
  ((found < saved)) && found=$saved
  findings=$((findings + found))
  summary+=("$t: ${runs:-0} runs ($((${runs:-0} / seconds))/s)")
  ((found > 0)) && echo "$t: $found findings, $saved inputs kept in $build/findings/$t" \
    "(libFuzzer counted ${ooms:-0} out of memory, ${timeouts:-0} timeouts, ${crashes:-0} crashes)"
done
((failed == 1 && findings == 0)) && echo "a target stopped with an error; see its log"
echo "${summary[0]}, ${summary[1]}, $findings findings"
((failed == 0 && findings == 0))

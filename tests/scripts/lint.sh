#!/usr/bin/env bash
# The checker on the shipped script and the packed archive (both must pass), on a broken copy of
# the script (its error in the form editors jump to, exit code 1) and without arguments (usage,
# exit code 2).
# Usage: bash lint.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
lint="$build/tesserine-lint"
archive="$build/game/data/kelbo_t.red"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$lint" "$assets/script.txt" --archive "$archive" >"$work/shipped.txt" 2>/dev/null ||
  fail "the shipped script or archive does not pass: $(cat "$work/shipped.txt")"
tail -n 1 "$work/shipped.txt" | grep -q ": 0 error(s)" || fail "no summary: $(cat "$work/shipped.txt")"

"$lint" "$archive" >"$work/archive.txt" 2>/dev/null || fail "the archive's own script does not pass: $(cat "$work/archive.txt")"

# The scene after a narrow win of the third match renamed: the three matches that lead there
# report it, and nothing reaches the renamed label.
sed 's/^\*maid_3_b$/*maid_3_c/' "$assets/script.txt" >"$work/broken.txt"
status=0
"$lint" "$work/broken.txt" >"$work/broken-report.txt" 2>/dev/null || status=$?
((status == 1)) || fail "a broken script gave exit code $status"
label_line=$(grep -n '^\*maid_3_c$' "$work/broken.txt" | cut -d: -f1)
grep -qx "$work/broken.txt:[0-9]*: error: no label \"\*maid_3_b\": the scene after a narrow win" "$work/broken-report.txt" ||
  fail "no error for the missing label: $(cat "$work/broken-report.txt")"
grep -qx "$work/broken.txt:$label_line: warning: the label is never reached from \"\*op\"" "$work/broken-report.txt" ||
  fail "no warning at line $label_line: $(cat "$work/broken-report.txt")"

status=0
"$lint" >/dev/null 2>&1 || status=$?
((status == 2)) || fail "no arguments gave exit code $status"
echo "lint test passed"

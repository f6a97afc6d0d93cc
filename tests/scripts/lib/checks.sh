# Sourced by the shell tests: a scratch folder $WORK removed on exit, and checks that count their
# failures, so one run reports every check that failed rather than only the first.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test: exit 1 after any failure, else the message $1.
finish() {
  ((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
  echo "$1"
}

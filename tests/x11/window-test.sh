# What every real-window test begins with: a scratch folder WORK, the game and the X server ended
# on exit, `fail` naming the test, a built game to test and a scratch configuration folder (the
# game keeps its settings there: never the tester's). Sourced once BUILD (the build folder) and
# TEST_NAME are set; it sources session.sh, whose helpers follow.
GAME_DIR=$BUILD/game
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=

cleanup() {
  end_session
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "$TEST_NAME failed: $*" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

[[ -x $BUILD/tesserine && -x $BUILD/tesserine-sim && -f $GAME_DIR/data/kelbo_t.red ]] ||
  fail "build the game and its game folder in $BUILD first"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export XDG_CONFIG_HOME=$WORK/config
